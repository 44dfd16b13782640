// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The remote's key: made at random, compared in constant time, its address kept for the user alone.
#include "room/RemoteKey.h"

#include "room/UrlFileAtExit.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>

#include <array>

#include <sys/stat.h>
#include <unistd.h>

namespace room {

QByteArray NewRemoteKey() {
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex();
}

bool SameKey(const QByteArray& given, const QByteArray& key) {
    if (given.size() != key.size() || key.isEmpty())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < key.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ key[i]);
    return difference == 0;
}

QString RemoteUrlPath() {
    const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (runtime.isEmpty())
        return QDir::tempPath() + QStringLiteral("/zazezovovad-%1/daljinski.url").arg(getuid());
    return runtime + QStringLiteral("/zazezovovad/daljinski.url");
}

bool WriteRemoteUrl(const QString& url, const QString& path) {
    const QFileInfo info(path);
    RemoveAtEndingSignal({});
    if (url.isEmpty())
        return !info.exists() || QFile::remove(path);
    // The folder must be the user's own, not one another user made or linked to first
    // (in a shared temporary folder): otherwise the key could be read or replaced.
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    struct stat status {};
    if (!QDir().mkpath(info.absolutePath()) || lstat(folder.constData(), &status) != 0 ||
        !S_ISDIR(status.st_mode) || status.st_uid != getuid() ||
        chmod(folder.constData(), S_IRWXU) != 0)
        return false;
    QSaveFile file(path);
    // QSaveFile's new file takes its mode from here before a byte is written.
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        return false;
    file.write(url.toUtf8() + '\n');
    if (!file.commit())
        return false;
    RemoveAtEndingSignal(path);
    return true;
}

} // namespace room
