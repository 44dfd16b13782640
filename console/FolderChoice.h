// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's row that shows the working folder and switches to another one.
#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QMenu;
class QToolButton;

namespace console {

// Shows the working folder, and offers another: one chosen in a folder chooser or one of
// the recent folders. switchTo is given the folder's absolute path and decides; Show
// tells the row the folder in use, after a switch or a refusal alike.
class FolderChoice : public QWidget {
public:
    explicit FolderChoice(std::function<void(const QString& folder)> switchTo);

    // Shows the working directory as the folder in use, and the recent folders but it.
    void Show();

private:
    void fillRecent();

    std::function<void(const QString&)> switchTo_;
    QLabel* folder_ = nullptr;
    QToolButton* recent_ = nullptr;
    QMenu* recentMenu_ = nullptr;
};

} // namespace console
