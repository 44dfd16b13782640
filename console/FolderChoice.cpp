// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's row that shows the working folder and switches to another one.
#include "console/FolderChoice.h"

#include "console/RecentFolders.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace console {

FolderChoice::FolderChoice(std::function<void(const QString&)> switchTo)
    : switchTo_(std::move(switchTo)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(QStringLiteral("Fascikla:"));
    folder_ = new QLabel;
    folder_->setObjectName(QStringLiteral("folder"));
    folder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long path gives way to the buttons; the whole of it is in its tooltip.
    folder_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* choose = new QPushButton(QStringLiteral("Druga f&ascikla..."));
    choose->setObjectName(QStringLiteral("choose folder"));
    connect(choose, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getExistingDirectory(
            this, QStringLiteral("Fascikla sa asocijacijama"), QDir::currentPath());
        if (!chosen.isEmpty())
            switchTo_(QDir(chosen).absolutePath());
    });
    recent_ = new QToolButton;
    recent_->setObjectName(QStringLiteral("recent folders"));
    recent_->setText(QStringLiteral("Sko&rasnje"));
    recent_->setPopupMode(QToolButton::InstantPopup);
    recentMenu_ = new QMenu(recent_);
    recent_->setMenu(recentMenu_);
    // The buttons take the height of the line they stand in, never more.
    for (QWidget* button : {static_cast<QWidget*>(choose), static_cast<QWidget*>(recent_)})
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    row->addWidget(caption);
    row->addWidget(folder_, 1);
    row->addWidget(choose);
    row->addWidget(recent_);
    Show();
}

void FolderChoice::Show() {
    const QString current = QDir::currentPath();
    folder_->setText(QDir::toNativeSeparators(current));
    folder_->setToolTip(folder_->text());
    fillRecent();
}

void FolderChoice::fillRecent() {
    recentMenu_->clear();
    const QString current = QDir::currentPath();
    for (const QString& folder : LoadRecentFolders(RecentFoldersPath())) {
        if (folder == current)
            continue;
        QAction* action = recentMenu_->addAction(folder);
        connect(action, &QAction::triggered, this, [this, folder] { switchTo_(folder); });
    }
    recent_->setEnabled(!recentMenu_->isEmpty());
}

} // namespace console
