// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The remote's key: made at random, compared in constant time, its address kept for the user alone.
#include "room/RemoteKey.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>

#include <array>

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
    QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    return runtime + QStringLiteral("/zazezovovad/daljinski.url");
}

bool WriteRemoteUrl(const QString& url, const QString& path) {
    const QFileInfo info(path);
    if (url.isEmpty())
        return !info.exists() || QFile::remove(path);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QFile::setPermissions(info.absolutePath(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QSaveFile file(path);
    // QSaveFile's new file takes its mode from here before a byte is written.
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        return false;
    file.write(url.toUtf8() + '\n');
    return file.commit();
}

} // namespace room
