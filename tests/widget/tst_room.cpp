// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The room's server on 127.0.0.1: no term before the board shows it, a game from the remote, the
// key.
#include "BoardMoves.h"
#include "Fixture.h"

#include "console/Console.h"
#include "console/Journal.h"
#include "platform/Component.h"
#include "platform/QtBridge.h"
#include "room/FaceJson.h"
#include "room/RoomServer.h"
#include "watch/GameWatch.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTcpServer>
#include <QTest>
#include <QWebSocket>

#include <memory>

namespace {

room::RoomSettings onLoopback() {
    return {true, QStringLiteral("127.0.0.1"), 0};
}

// A client as a browser of the room opens it: its Origin is the server's own.
std::unique_ptr<QWebSocket> openSocket(const room::RoomServer& server, const QString& path) {
    const QUrl page(server.AudienceUrl());
    const QString origin = QStringLiteral("http://%1:%2").arg(page.host()).arg(page.port());
    auto socket = std::make_unique<QWebSocket>(origin);
    QUrl url = page;
    url.setScheme(QStringLiteral("ws"));
    url.setPath(path);
    socket->open(url);
    return socket;
}

QByteArray keyOf(const room::RoomServer& server) {
    return server.RemoteUrl().section(QStringLiteral("kljuc="), 1).toLatin1();
}

QJsonObject json(const QString& text) {
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// The local ports at which this process listens for TCP connections, from /proc.
QList<int> listeningPorts() {
    QSet<QByteArray> inodes;
    for (const QString& fd : QDir("/proc/self/fd").entryList(QDir::System)) {
        const QString target = QFile::symLinkTarget("/proc/self/fd/" + fd);
        if (target.contains("socket:["))
            inodes << target.section('[', 1).chopped(1).toLatin1();
    }
    QList<int> ports;
    for (const char* table : {"/proc/self/net/tcp", "/proc/self/net/tcp6"}) {
        QFile file(table);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        file.readLine();
        while (!file.atEnd()) {
            const QList<QByteArray> fields = file.readLine().simplified().split(' ');
            if (fields.size() > 9 && fields[3] == "0A" && inodes.contains(fields[9]))
                ports << fields[1].split(':').last().toInt(nullptr, 16);
        }
    }
    return ports;
}

} // namespace

class RoomTests : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QString home_ = QDir::currentPath();

private slots:
    void init() {
        StartInNewFolder(dir_);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir_->filePath("run")));
        WriteFile("pojmovi1.txt", FileOf(Terms("tajna ")));
        WriteFile("pojmovi2.txt", FileOf(Terms("druga ")));
    }
    void cleanup() { QDir::setCurrent(home_); }

    // Made but not turned on, the server listens nowhere; turned off, it stops listening.
    void offListensNowhere() {
        const QList<int> before = listeningPorts();
        room::RoomServer server(Watch());
        QCOMPARE(listeningPorts(), before);
        QVERIFY(server.AudienceUrl().isEmpty());
        QVERIFY(server.Start(onLoopback()));
        const int port = QUrl(server.AudienceUrl()).port();
        QVERIFY(listeningPorts().contains(port));
        QVERIFY(QFile::exists(dir_->filePath("run/zazezovovad/daljinski.url")));
        server.Stop();
        QVERIFY(!listeningPorts().contains(port));
        QVERIFY(!QFile::exists(dir_->filePath("run/zazezovovad/daljinski.url")));
    }

    // Every byte an audience socket receives during a row of the game tests' table holds
    // no term of a cell the board does not show by then, and the last state is the board's.
    void audienceHearsNoHiddenTerm_data() {
        QTest::addColumn<QString>("moves");
        for (const MoveRow& row : MoveRows)
            QTest::newRow(row.name) << QString(row.moves);
    }
    void audienceHearsNoHiddenTerm() {
        QFETCH(QString, moves);
        room::RoomServer server(Watch());
        QVERIFY(server.Start(onLoopback()));
        const auto audience = openSocket(server, "/ws");
        QString heard;
        QString last;
        connect(audience.get(), &QWebSocket::textMessageReceived, this, [&](const QString& text) {
            heard += text;
            last = text;
        });
        const auto hidden = [&] {
            for (int n = 1; n <= 21; ++n)
                if (BoardPanel(n)->Color() == clSilver &&
                    heard.contains('"' + ToQString(BoardPanel(32 + n)->Caption()) + '"'))
                    return n;
            return 0;
        };
        const auto told = [&] { return QString::fromUtf8(room::AudienceJson(Watch().Audience())); };
        ChooseAssociation("1");
        start("pojmovi1.txt");
        QTRY_COMPARE(last, told());
        for (const QString& move : moves.split(' ')) {
            PlayAsUser(move);
            QTRY_COMPARE(last, told());
            QVERIFY2(hidden() == 0, qPrintable(move + QString(": cell %1").arg(hidden())));
        }
        QCOMPARE(server.Viewers(), 1);
    }

    // A game played from the remote's socket alone: the board, the console's face of it
    // and the journal agree; START in a running game only once the remote says so.
    void remotePlaysAWholeGame() {
        room::RoomServer server(Watch());
        console::Console console(Watch(), nullptr, &server);
        QVERIFY(server.Start(onLoopback()));
        const auto remote = openSocket(server, "/ws/daljinski");
        QJsonObject last;
        connect(remote.get(), &QWebSocket::textMessageReceived, this,
                [&](const QString& text) { last = json(text); });
        QTRY_VERIFY(remote->state() == QAbstractSocket::ConnectedState);
        remote->sendTextMessage("{\"kljuc\":\"" + keyOf(server) + "\"}");
        QTRY_COMPARE(last["vrsta"].toString(), QString("voditelj"));
        QCOMPARE(last["asocijacije"].toVariant().toStringList(), QStringList({"1", "2"}));
        QTRY_COMPARE(server.Remotes(), 1);

        const auto send = [&](const char* message) { remote->sendTextMessage(message); };
        send(R"({"izaberi":"1"})");
        QTRY_VERIFY(last["start"].toBool());
        send(R"({"start":true})");
        QTRY_COMPARE(last["faza"].toString(), QString("traje"));
        Form1->Timer1->SetInterval(3600 * 1000); // the test ticks itself
        QCOMPARE(last["celije"].toArray()[0].toObject()["pojam"].toString(), QString("tajna 1"));
        for (const char* move : {"A1", "PA", "C4", "CB"})
            send(QString(R"({"potez":"%1"})").arg(move).toUtf8().constData());
        QTRY_COMPARE(board(), QString("bbbb RRRR o... .... bR.. ."));
        TimerTick();
        send(R"({"start":true})");
        QTRY_COMPARE(last["vrsta"].toString(), QString("pitanje"));
        QCOMPARE(board(), QString("bbbb RRRR o... .... bR.. ."));
        send(R"({"potez":"PK"})");
        QTRY_COMPARE(board(), QString("bbbb RRRR o... .... bR.. ."));
        QTRY_COMPARE(last["faza"].toString(), QString("konacno"));
        QCOMPARE(Watch().Board().phase, watch::Phase::WonByFinal);

        const std::vector<watch::GameRecord> evening =
            console::Journal(console::Journal::DefaultPath()).CurrentEvening();
        QCOMPARE(evening.size(), std::size_t(1));
        QCOMPARE(evening[0].number, QString("1"));
        QCOMPARE(evening[0].finalWinner, Team::Blue);
        QCOMPARE(evening[0].columns[1], Team::Red);
        QCOMPARE(evening[0].secondsPlayed, 1);
        QCOMPARE(console.Evening().GamesPlayed(), 1);
    }

    // Refused remotes: no key within two seconds, a wrong key, an old key after a new
    // one; an audience socket that speaks. Each is closed and the board is unchanged.
    void refusedSockets_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("newKeyFirst");
        QTest::newRow("no key") << "/ws/daljinski" << QString() << false;
        QTest::newRow("wrong key") << "/ws/daljinski"
                                   << R"({"kljuc":"00ff"})" << false;
        QTest::newRow("old key") << "/ws/daljinski"
                                 << "old" << true;
        QTest::newRow("move without key") << "/ws/daljinski"
                                          << R"({"potez":"A1"})" << false;
        QTest::newRow("audience speaks") << "/ws"
                                         << R"({"potez":"A1"})" << false;
    }
    void refusedSockets() {
        QFETCH(QString, path);
        QFETCH(QString, first);
        QFETCH(bool, newKeyFirst);
        ChooseAssociation("1");
        start("pojmovi1.txt");
        room::RoomServer server(Watch());
        QVERIFY(server.Start(onLoopback()));
        const QByteArray oldKey = keyOf(server);
        if (newKeyFirst)
            server.NewKey();
        const auto socket = openSocket(server, path);
        QSignalSpy closed(socket.get(), &QWebSocket::disconnected);
        QTRY_VERIFY(socket->state() == QAbstractSocket::ConnectedState);
        if (first == "old")
            first = "{\"kljuc\":\"" + oldKey + "\"}";
        if (!first.isEmpty()) {
            socket->sendTextMessage(first);
            socket->sendTextMessage(R"({"potez":"A1"})");
        }
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 4000);
        QCOMPARE(board(), QString(".... .... .... .... .... ."));
        QCOMPARE(server.Remotes(), 0);
    }

    // The console's "Prikaz u mrezi" turns the server on at the chosen port and off,
    // remembering both in prikaz.ini, and shows both QR codes while it runs; a new
    // evening makes a new key.
    void consoleTurnsTheShowOnAndOff() {
        room::RoomServer server(Watch());
        console::Console console(Watch(), nullptr, &server);
        console.Build();
        auto* on = console.findChild<QCheckBox*>("room:on");
        auto* port = console.findChild<QSpinBox*>("room:port");
        auto* remoteCode = console.findChild<QLabel*>("room:remote code");
        QVERIFY(on && port && remoteCode);
        QVERIFY(console.findChild<QWidget*>("room")->isHidden()); // until F3
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 free = probe.serverPort();
        probe.close();
        port->setValue(free);
        on->setChecked(true);
        QVERIFY(server.Running());
        QCOMPARE(QUrl(server.AudienceUrl()).port(), int(free));
        QVERIFY(listeningPorts().contains(free));
        QVERIFY(!remoteCode->pixmap().isNull());
        QCOMPARE(room::LoadRoomSettings(), (room::RoomSettings{true, "127.0.0.1", free}));
        const QString remoteUrl = server.RemoteUrl();
        WhenModalOpens([](QWidget* window) { // "Nuliraj vece" asks first
            for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
                if (button->text() == "Da, nuliraj")
                    button->click();
            }
        });
        QTest::mouseClick(console.findChild<QPushButton*>("reset evening"), Qt::LeftButton);
        QVERIFY(server.RemoteUrl() != remoteUrl); // a new evening has a new key
        on->setChecked(false);
        QVERIFY(!server.Running());
        QVERIFY(!listeningPorts().contains(free));
        QVERIFY(remoteCode->pixmap().isNull());
        QVERIFY(!room::LoadRoomSettings().enabled);
    }

    // A new key closes the remote that holds the old one; the new key opens the way again.
    void newKeyClosesRemotes() {
        room::RoomServer server(Watch());
        QVERIFY(server.Start(onLoopback()));
        const auto remote = openSocket(server, "/ws/daljinski");
        QTRY_VERIFY(remote->state() == QAbstractSocket::ConnectedState);
        remote->sendTextMessage("{\"kljuc\":\"" + keyOf(server) + "\"}");
        QTRY_COMPARE(server.Remotes(), 1);
        const QString oldUrl = server.RemoteUrl();
        server.NewKey();
        QVERIFY(server.RemoteUrl() != oldUrl);
        QTRY_VERIFY(remote->state() == QAbstractSocket::UnconnectedState);
        QTRY_COMPARE(server.Remotes(), 0);
    }
};

WIDGET_TEST_MAIN(RoomTests)
#include "tst_room.moc"
