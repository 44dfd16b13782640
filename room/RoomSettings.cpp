// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The show in the room's settings: on or off, the address and the port, kept in prikaz.ini.
#include "room/RoomSettings.h"

#include <QHostAddress>
#include <QSettings>
#include <QStandardPaths>

namespace room {

QString RoomSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/zazezovovad/prikaz.ini");
}

RoomSettings LoadRoomSettings(const QString& path) {
    RoomSettings settings;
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
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(QStringLiteral("prikaz"));
    file.setValue(QStringLiteral("ukljucen"), settings.enabled);
    file.setValue(QStringLiteral("adresa"), settings.address);
    file.setValue(QStringLiteral("port"), settings.port);
}

} // namespace room
