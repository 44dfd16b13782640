// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The server's one listening socket: reads each request's head within limits and sends it on.
#pragma once

#include "room/RequestHead.h"

#include <QTcpServer>

#include <functional>

namespace room {

// Accepts connections up to MaxConnections at a time (past it each is answered 503 and
// closed), reads a request head of at most MaxHeadBytes within HeadSeconds, and gives the
// socket, with the head still unread in its buffer, to onPage or onSocket as Judge
// decides; anything else is answered with its status and closed. A socket counts until
// it is destroyed, whoever owns it by then.
class Gate : public QTcpServer {
public:
    static constexpr int MaxConnections = 256;
    static constexpr int HeadSeconds = 5;

    std::function<void(QTcpSocket*)> onPage;
    std::function<void(QTcpSocket*, GateVerdict::Kind)> onSocket;

    int Connections() const { return connections_; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void readHead(QTcpSocket* socket);

    int connections_ = 0;
};

// Answers a refused request with its status and a short text, and closes the socket.
void Refuse(QTcpSocket* socket, int status);

} // namespace room
