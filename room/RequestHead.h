// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The head of an HTTP request as the server's gate reads it, and what the gate does with it.
#pragma once

#include <QByteArray>
#include <QHash>

#include <optional>

namespace room {

// The longest head the gate reads; a longer one is refused (431).
inline constexpr qsizetype MaxHeadBytes = 8 * 1024;

struct RequestHead {
    QByteArray method;
    QByteArray path;                      // without the query
    QByteArray query;                     // after '?', without it
    QHash<QByteArray, QByteArray> fields; // names in lower case
    QByteArray Field(const char* name) const { return fields.value(name); }
};

// A whole head (up to and with its empty line), or nothing when the bytes are no head.
std::optional<RequestHead> ParseRequestHead(const QByteArray& bytes);

// What the gate does with a request: hand it to the pages, upgrade it to a socket for the
// audience or the remote, or refuse it with an HTTP status.
struct GateVerdict {
    enum Kind { Page, AudienceSocket, RemoteSocket, Refuse } kind = Refuse;
    int status = 400;
};

// Whether a request's Host names this computer as the room reaches it: an address
// written out, "localhost", or the computer's own name (alone or with ".local"). A name
// of another site that has been pointed at this computer (DNS rebinding) is none of these.
bool IsOwnHost(const QByteArray& host, const QString& machineName);

// Pages and sockets are served at their own paths alone and only to a request sent to
// this computer's own Host (or one without a Host, as HTTP/1.0 may send); an upgrade
// needs a WebSocket key and an Origin whose host and port are the Host the request was
// sent to, so a page of another site in the room's browsers cannot open a socket.
GateVerdict Judge(const RequestHead& head, bool (*isPage)(const QByteArray& path),
                  const QString& machineName);

} // namespace room
