// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The working folders the quiz master used last, remembered between runs.
#include "console/RecentFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace console {

QString RecentFoldersPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/zazezovovad/fascikle.txt");
}

QStringList LoadRecentFolders(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList folders;
    while (!file.atEnd() && folders.size() < MostRecent) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.isEmpty() && !folders.contains(line))
            folders << line;
    }
    return folders;
}

QString RememberFolder(const QString& path, const QString& folder) {
    QStringList folders = LoadRecentFolders(path);
    folders.removeAll(folder);
    folders.prepend(folder);
    while (folders.size() > MostRecent)
        folders.removeLast();
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    for (const QString& line : folders)
        file.write(line.toUtf8() + '\n');
    return file.commit() ? QString() : file.errorString();
}

} // namespace console
