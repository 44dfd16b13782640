// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The show in the room's settings: on or off, the address and the port, kept in prikaz.ini.
#include "room/RoomSettings.h"

#include "store/UserFiles.h"

#include <QFile>
#include <QHostAddress>
#include <QSettings>

namespace room {

QString RoomSettingsPath() {
    return QFile::decodeName(store::UserConfigHome().c_str()) +
           QStringLiteral("/zazezovovad/prikaz.ini");
}

RoomSettings LoadRoomSettings(const QString& path) {
    RoomSettings settings;
    // Only a regular file is read: a FIFO there would block, a device never end.
    if (!store::RegularOrAbsent(QFile::encodeName(path).toStdString()))
        return settings;
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(QStringLiteral("prikaz"));
    settings.enabled = file.value(QStringLiteral("ukljucen"), false).toBool();
    const QString address = file.value(QStringLiteral("adresa")).toString();
    if (!QHostAddress(address).isNull())
        settings.address = address;
    bool number = false;
    const uint port = file.value(QStringLiteral("port")).toUInt(&number);
    if (number && port > 1024 && port <= 65535)
        settings.port = quint16(port);
    return settings;
}

void SaveRoomSettings(const RoomSettings& settings, const QString& path) {
    if (!store::RegularOrAbsent(QFile::encodeName(path).toStdString()))
        return;
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(QStringLiteral("prikaz"));
    file.setValue(QStringLiteral("ukljucen"), settings.enabled);
    file.setValue(QStringLiteral("adresa"), settings.address);
    file.setValue(QStringLiteral("port"), settings.port);
}

} // namespace room
