// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The working folders the quiz master used last, remembered between runs.
#include "console/RecentFolders.h"

#include "store/UserFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace console {

QString RecentFoldersPath() {
    return QFile::decodeName(store::UserConfigHome().c_str()) +
           QStringLiteral("/zazezovovad/fascikle.txt");
}

QStringList LoadRecentFolders(const QString& path) {
    // Only a regular file is read: a FIFO there would block, a device never end.
    if (!store::RegularOrAbsent(QFile::encodeName(path).toStdString()))
        return {};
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
