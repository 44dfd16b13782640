// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The remote's key: made at random, compared in constant time, its address kept for the user alone.
#pragma once

#include <QByteArray>
#include <QString>

namespace room {

// 32 random bytes from the system's generator, as 64 hex digits (256 bits).
QByteArray NewRemoteKey();

// Whether the two are equal, in a time that depends on their lengths alone.
bool SameKey(const QByteArray& given, const QByteArray& key);

// $XDG_RUNTIME_DIR/zazezovovad/daljinski.url; without XDG_RUNTIME_DIR, a folder named
// zazezovovad-UID in the temporary folder.
QString RemoteUrlPath();
// Writes the address readable and writable by the user alone (0600), in a folder of the
// user's alone (0700, refused when it is someone else's or a link); an empty address
// removes the file, as does a signal that ends the program. False when it cannot.
bool WriteRemoteUrl(const QString& url, const QString& path = RemoteUrlPath());

} // namespace room
