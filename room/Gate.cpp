// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The server's one listening socket: reads each request's head within limits and sends it on.
#include "room/Gate.h"

#include "room/HttpPages.h"

#include <QHostInfo>
#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

namespace room {

namespace {

QByteArray reason(int status) {
    switch (status) {
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 421:
        return "Misdirected Request";
    case 426:
        return "Upgrade Required";
    case 431:
        return "Request Header Fields Too Large";
    case 503:
        return "Service Unavailable";
    default:
        return "Bad Request";
    }
}

} // namespace

void Refuse(QTcpSocket* socket, int status) {
    const QByteArray body = QByteArray::number(status) + ' ' + reason(status) +
                            (status == 503 ? " (previse veza)\n" : "\n");
    socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\n" +
                  SecurityHeaders().replace("\n", "\r\n") +
                  "Content-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\n\r\n" + body);
    // Closing with the client's bytes unread would reset the connection and lose the
    // answer: the answer is sent, then the client's bytes are read and dropped until it
    // closes, for a few seconds at most.
    QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [socket] {
        if (socket->bytesToWrite() == 0)
            ::shutdown(int(socket->socketDescriptor()), SHUT_WR);
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater,
                     Qt::UniqueConnection);
    QTimer::singleShot(Gate::HeadSeconds * 1000, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
}

void Gate::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // A state goes out as a frame's head and its text: without this the second would wait
    // for the viewer's acknowledgement of the first, up to 40 ms on Linux (Nagle's rule).
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    ++connections_;
    connect(socket, &QObject::destroyed, this, [this] { --connections_; });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    if (connections_ > MaxConnections) {
        Refuse(socket, 503);
        return;
    }
    socket->setReadBufferSize(MaxHeadBytes + 1);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readHead(socket); });
    QTimer::singleShot(HeadSeconds * 1000, socket, [socket] {
        if (socket->property("zaz-head-read").toBool())
            return;
        socket->abort();
        socket->deleteLater();
    });
}

void Gate::readHead(QTcpSocket* socket) {
    const QByteArray bytes = socket->peek(MaxHeadBytes + 1);
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    if (end < 0) {
        if (bytes.size() > MaxHeadBytes) {
            disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
            Refuse(socket, 431);
        }
        return;
    }
    socket->setProperty("zaz-head-read", true);
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    disconnect(socket, &QTcpSocket::disconnected, socket, nullptr);
    socket->setReadBufferSize(0);
    const auto head = ParseRequestHead(bytes.left(end + 4));
    const GateVerdict verdict =
        head ? Judge(*head, IsPage, QHostInfo::localHostName()) : GateVerdict{};
    switch (verdict.kind) {
    case GateVerdict::Page:
        onPage(socket);
        break;
    case GateVerdict::AudienceSocket:
    case GateVerdict::RemoteSocket:
        onSocket(socket, verdict.kind);
        break;
    case GateVerdict::Refuse:
        Refuse(socket, verdict.status);
        break;
    }
}

} // namespace room
