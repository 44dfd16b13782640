// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The working folders the quiz master used last, remembered between runs.
#pragma once

#include <QString>
#include <QStringList>

namespace console {

// $XDG_CONFIG_HOME/zazezovovad/fascikle.txt: one folder a line, the newest first.
QString RecentFoldersPath();

// The folders in the file, newest first, at most MostRecent; none when it cannot be read.
QStringList LoadRecentFolders(const QString& path);

// Puts the folder first, the others after it in their order, and writes the list whole
// (the old file stays until the new one is written). Why it could not be written, or empty.
QString RememberFolder(const QString& path, const QString& folder);

inline constexpr int MostRecent = 10;

} // namespace console
