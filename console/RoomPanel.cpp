// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's controls of the show in the room: on and off, address, port, QR codes, counts.
#include "console/RoomPanel.h"

#include "console/QrCode.h"
#include "room/RoomServer.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QNetworkInterface>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>

namespace console {

namespace {

// "this computer only", then every address of every interface that is up.
void fillAddresses(QComboBox* box) {
    // The first entry carries the bare loopback address as its data, so the server is reached only
    // from this computer. Being added first, it is the box's current entry whenever the saved
    // address is not found below.
    box->addItem(QStringLiteral("Samo ovaj racunar (127.0.0.1)"), QStringLiteral("127.0.0.1"));
    for (const QNetworkInterface& face : QNetworkInterface::allInterfaces()) {
        if (!(face.flags() & QNetworkInterface::IsUp) ||
            face.flags() & QNetworkInterface::IsLoopBack)
            continue;
        for (const QNetworkAddressEntry& entry : face.addressEntries()) {
            const QHostAddress ip = entry.ip();
            // Only IPv4 addresses are offered, so an interface with only IPv6 entries adds
            // nothing.
            if (ip.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            // The text shows the interface's name with its address. The item's data holds the bare
            // address, which findData matches and apply() saves.
            box->addItem(face.humanReadableName() + QStringLiteral(" (") + ip.toString() + ')',
                         ip.toString());
        }
    }
}

} // namespace

RoomPanel::RoomPanel(room::RoomServer& server, QWidget& console)
    : QGroupBox(QStringLiteral("Prikaz u mrezi (F3)")), server_(server) {
    setObjectName(QStringLiteral("room"));
    // The panel starts hidden and is shown only by the F3 action.
    setVisible(false);
    // The action belongs to the console, not to this panel, and has window context. So F3 still
    // works while the panel is hidden, since a hidden widget's own actions would not fire.
    auto* toggle = new QAction(&console);
    toggle->setShortcut(Qt::Key_F3);
    toggle->setShortcutContext(Qt::WindowShortcut);
    connect(toggle, &QAction::triggered, this, [this] { setVisible(!isVisible()); });
    console.addAction(toggle);

    const room::RoomSettings settings = room::LoadRoomSettings();
    on_ = new QCheckBox(QStringLiteral("Prikaz u mrezi"));
    on_->setObjectName(QStringLiteral("room:on"));
    // The box shows whether the server is running now, not the saved enabled flag.
    on_->setChecked(server.Running());
    address_ = new QComboBox;
    address_->setObjectName(QStringLiteral("room:address"));
    address_->setAccessibleName(QStringLiteral("Adresa"));
    fillAddresses(address_);
    // A saved address that no up interface has now (findData gives -1) leaves the box on "this
    // computer only".
    if (const int known = address_->findData(settings.address); known >= 0)
        address_->setCurrentIndex(known);
    port_ = new QSpinBox;
    port_->setObjectName(QStringLiteral("room:port"));
    port_->setAccessibleName(QStringLiteral("Port"));
    // Ports up to 1024 cannot be chosen. A saved port outside 1025–65535 is clamped into the range
    // by setValue.
    port_->setRange(1025, 65535);
    port_->setValue(settings.port);
    auto* newKey = new QPushButton(QStringLiteral("Novi kljuc / prekini sve"));
    newKey->setObjectName(QStringLiteral("room:new key"));
    state_ = new QLabel;
    state_->setObjectName(QStringLiteral("room:state"));
    state_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    counts_ = new QLabel;
    counts_->setObjectName(QStringLiteral("room:counts"));
    audienceCode_ = new QLabel;
    audienceCode_->setObjectName(QStringLiteral("room:audience code"));
    audienceCode_->setAccessibleName(QStringLiteral("QR kod za publiku"));
    remoteCode_ = new QLabel;
    remoteCode_->setObjectName(QStringLiteral("room:remote code"));
    remoteCode_->setAccessibleName(QStringLiteral("QR kod daljinskog"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(on_, 0, 0);
    grid->addWidget(address_, 0, 1);
    grid->addWidget(port_, 0, 2);
    grid->addWidget(newKey, 0, 3);
    grid->addWidget(state_, 1, 0, 1, 3);
    grid->addWidget(counts_, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Publika:")), 2, 0, Qt::AlignRight);
    grid->addWidget(audienceCode_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Daljinski (samo za voditelja):")), 2, 2,
                    Qt::AlignRight);
    grid->addWidget(remoteCode_, 2, 3);

    // The widgets got their starting values above, before these connections exist. So building the
    // panel neither saves the settings nor starts or stops the server.
    connect(on_, &QCheckBox::toggled, this, [this] { apply(); });
    connect(address_, &QComboBox::currentIndexChanged, this, [this] { apply(); });
    // editingFinished fires when typing ends (Enter or focus leaving). It is used rather than
    // valueChanged so the server is not restarted at every digit.
    connect(port_, &QSpinBox::editingFinished, this, [this] { apply(); });
    connect(newKey, &QPushButton::clicked, &server_, &room::RoomServer::NewKey);
    // Any change the server reports about its clients or its running state redraws the panel.
    connect(&server_, &room::RoomServer::countsChanged, this, [this] { showState(); });
    connect(&server_, &room::RoomServer::runningChanged, this, [this] { showState(); });
    showState();
}

// The choice is remembered and, while the server is on, used at once.
void RoomPanel::apply() {
    // The settings are built afresh from the three widgets and saved even when the box is
    // unchecked.
    room::RoomSettings settings;
    settings.enabled = on_->isChecked();
    settings.address = address_->currentData().toString();
    settings.port = quint16(port_->value());
    room::SaveRoomSettings(settings);
    if (settings.enabled)
        server_.Start(settings);
    else
        server_.Stop();
    // The panel is redrawn right here, whether or not the server also emits a signal.
    showState();
}

void RoomPanel::showState() {
    const bool running = server_.Running();
    // There are three cases. Running shows the audience URL. Checked but not running means the
    // start failed, so the server's problem is shown. Unchecked says nothing listens.
    if (running)
        state_->setText(QStringLiteral("Publika: ") + server_.AudienceUrl());
    else if (on_->isChecked())
        state_->setText(QStringLiteral("Ne moze se pokrenuti: ") + server_.Problem());
    else
        state_->setText(QStringLiteral("Iskljucen: nista ne slusa u mrezi."));
    counts_->setText(QStringLiteral("Gledalaca: %1, daljinskih: %2")
                         .arg(server_.Viewers())
                         .arg(server_.Remotes()));
    // Each QR code exists only while the server runs. An empty pixmap clears the label, so a
    // stopped server leaves no code on screen.
    audienceCode_->setPixmap(running ? QPixmap::fromImage(QrCode(server_.AudienceUrl(), 3))
                                     : QPixmap());
    remoteCode_->setPixmap(running ? QPixmap::fromImage(QrCode(server_.RemoteUrl(), 3))
                                   : QPixmap());
}

} // namespace console
