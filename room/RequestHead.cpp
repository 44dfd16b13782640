// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The head of an HTTP request as the server's gate reads it, and what the gate does with it.
#include "room/RequestHead.h"

#include <QHostAddress>
#include <QList>
#include <QUrl>

namespace room {

namespace {

// Bytes above 127 fail one of the two range tests whether char is signed or not. Spaces, controls
// and the separators listed here are rejected too.
bool isToken(const QByteArray& text) {
    if (text.isEmpty())
        return false;
    for (char c : text) {
        if (c <= ' ' || c >= 127 || QByteArrayView("()<>@,;:\\\"/[]?={}").contains(c))
            return false;
    }
    return true;
}

// The match is case-insensitive and trimmed, so "keep-alive, Upgrade" contains "upgrade".
bool hasToken(const QByteArray& list, const char* token) {
    for (const QByteArray& item : list.split(','))
        if (item.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

std::optional<RequestHead> ParseRequestHead(const QByteArray& bytes) {
    if (!bytes.endsWith("\r\n\r\n") || bytes.size() > MaxHeadBytes)
        return std::nullopt;
    // Removing the final CRLFCRLF and splitting on '\n' leaves a '\r' at the end of every line but
    // the last.
    QList<QByteArray> lines = bytes.chopped(4).split('\n');
    RequestHead head;
    // Trimming drops the line's '\r'. Two spaces in a row give an empty part, so the size check
    // fails.
    const QList<QByteArray> request = lines.takeFirst().trimmed().split(' ');
    if (request.size() != 3 || !isToken(request[0]) || !request[1].startsWith('/') ||
        (request[2] != "HTTP/1.1" && request[2] != "HTTP/1.0"))
        return std::nullopt;
    head.method = request[0];
    // Only the first '?' splits: "/ws?k=1" gives path "/ws" and query "k=1".
    const qsizetype question = request[1].indexOf('?');
    head.path = question < 0 ? request[1] : request[1].left(question);
    head.query = question < 0 ? QByteArray() : request[1].mid(question + 1);
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(colon).toLower();
        // A line with no colon gives -1 and is refused. Every field line except the last must keep
        // its '\r', because only the last one lost it to chopped().
        if (colon <= 0 || !isToken(name) || (!line.endsWith('\r') && &line != &lines.last()))
            return std::nullopt;
        head.fields.insert(name, line.mid(colon + 1).trimmed());
    }
    return head;
}

bool IsOwnHost(const QByteArray& host, const QString& machineName) {
    // The port is not the point: a site pointed at this computer is reached on our port.
    const QUrl url(QStringLiteral("http://") + QString::fromLatin1(host));
    if (!url.isValid() || !url.userInfo().isEmpty() || !url.path().isEmpty())
        return false;
    const QString name = url.host();
    if (!QHostAddress(name).isNull() || name == QLatin1String("localhost"))
        return true;
    const QString own = machineName.toLower();
    // With an empty machine name, only addresses and localhost match.
    return !own.isEmpty() && (name == own || name == own + QLatin1String(".local"));
}

GateVerdict Judge(const RequestHead& head, bool (*isPage)(const QByteArray& path),
                  const QString& machineName) {
    // A missing Host passes this check, but a socket request is refused for it at 936.
    if (head.fields.contains("host") && !IsOwnHost(head.Field("host"), machineName))
        return {GateVerdict::Refuse, 421};
    const bool upgrade = head.Field("upgrade").compare("websocket", Qt::CaseInsensitive) == 0 &&
                         hasToken(head.Field("connection"), "upgrade");
    const bool socketPath = head.path == "/ws" || head.path == "/ws/daljinski";
    if (head.method != "GET")
        return {GateVerdict::Refuse, 405};
    // A plain request gets its page (200), 426 on a socket path, and otherwise 404.
    if (!upgrade)
        return isPage(head.path) ? GateVerdict{GateVerdict::Page, 200}
                                 : GateVerdict{GateVerdict::Refuse, socketPath ? 426 : 404};
    if (!socketPath)
        return {GateVerdict::Refuse, 404};
    const QUrl origin(QString::fromLatin1(head.Field("origin")));
    const QByteArray host = head.Field("host");
    const QByteArray originHost =
        origin.host(QUrl::FullyEncoded).toLatin1() +
        (origin.port() < 0 ? QByteArray() : ':' + QByteArray::number(origin.port()));
    if (host.isEmpty() || origin.scheme() != QLatin1String("http") || !origin.path().isEmpty() ||
        originHost.compare(host, Qt::CaseInsensitive) != 0)
        return {GateVerdict::Refuse, 403};
    // A WebSocket handshake needs a key and version 13; anything else gets 400.
    if (head.Field("sec-websocket-key").isEmpty() || head.Field("sec-websocket-version") != "13")
        return {GateVerdict::Refuse, 400};
    // "/ws" becomes the audience's socket and "/ws/daljinski" the remote's.
    return {head.path == "/ws" ? GateVerdict::AudienceSocket : GateVerdict::RemoteSocket, 101};
}

} // namespace room
