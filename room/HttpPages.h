// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pages compiled into the program, served over Qt HTTP Server behind this one small adapter.
#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

class QTcpSocket;

namespace room {

// Whether the path names one of the embedded pages ("/", "/daljinski", their scripts and
// style); no other path is served, so no request reaches the file system.
bool IsPage(const QByteArray& path);

// The headers every answer of the server carries: no sniffing, no referrer, no caching,
// and a content policy that lets a page load only its own script and style and talk
// only to its own server's socket.
QByteArray SecurityHeaders();

// Answers page requests on sockets the gate hands over: each answer carries the
// security headers and closes its connection. Qt HTTP Server's API (which changes in
// Qt 6.5 and 6.8) is used in HttpPages.cpp alone.
class HttpPages : public QObject {
public:
    HttpPages();
    ~HttpPages() override;
    // Takes a connected socket whose request is still unread in its buffer.
    void Serve(QTcpSocket* socket);

private:
    struct Server;
    std::unique_ptr<Server> server_;
};

} // namespace room
