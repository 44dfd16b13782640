// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The show in the room's settings: on or off, the address and the port, kept in prikaz.ini.
#pragma once

#include <QString>

namespace room {

// Read from and written to $XDG_CONFIG_HOME/zazezovovad/prikaz.ini, group [prikaz]:
// ukljucen (true/false), adresa (an IP address; 127.0.0.1 is this computer only), port.
struct RoomSettings {
    static constexpr quint16 DefaultPort = 8421;
    bool enabled = false;
    QString address = QStringLiteral("127.0.0.1");
    quint16 port = DefaultPort;
    bool operator==(const RoomSettings&) const = default;
};

QString RoomSettingsPath();
// The settings in the file, or the defaults for what it lacks or holds wrongly.
RoomSettings LoadRoomSettings(const QString& path = RoomSettingsPath());
void SaveRoomSettings(const RoomSettings& settings, const QString& path = RoomSettingsPath());

} // namespace room
