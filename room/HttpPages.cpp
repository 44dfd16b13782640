// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pages compiled into the program, served over Qt HTTP Server behind this one small adapter.
#include "room/HttpPages.h"

#include <QAbstractHttpServer>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTcpSocket>

#include <array>

namespace room {

namespace {

struct Page {
    const char* path;
    const char* resource;
    const char* type;
};

constexpr std::array<Page, 7> Pages = {{
    {"/", ":/room/index.html", "text/html; charset=utf-8"},
    {"/daljinski", ":/room/daljinski.html", "text/html; charset=utf-8"},
    {"/tabla.css", ":/room/tabla.css", "text/css; charset=utf-8"},
    {"/tabla.js", ":/room/tabla.js", "text/javascript; charset=utf-8"},
    {"/veza.js", ":/room/veza.js", "text/javascript; charset=utf-8"},
    {"/daljinski.css", ":/room/daljinski.css", "text/css; charset=utf-8"},
    {"/daljinski.js", ":/room/daljinski.js", "text/javascript; charset=utf-8"},
}};

const Page* pageAt(const QByteArray& path) {
    for (const Page& page : Pages)
        if (path == page.path)
            return &page;
    return nullptr;
}

// The answer with the security headers, after which the connection is closed.
void answer(QHttpServerResponder&& responder, QTcpSocket* socket, const QByteArray& type,
            const QByteArray& body, QHttpServerResponder::StatusCode status) {
    responder.writeStatusLine(status);
    for (const QByteArray& line : SecurityHeaders().split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            responder.writeHeader(line.left(colon), line.mid(colon + 1).trimmed());
    }
    responder.writeHeader("Content-Type", type);
    responder.writeHeader("Content-Length", QByteArray::number(body.size()));
    responder.writeHeader("Connection", "close");
    responder.writeBody(body);
    QMetaObject::invokeMethod(socket, &QTcpSocket::disconnectFromHost, Qt::QueuedConnection);
}

// Qt's warnings that a server handed sockets, rather than listening for them, does not
// listen: that is the handover's design, not a fault.
QtMessageHandler passedOn = nullptr;

void withoutListeningWarnings(QtMsgType type, const QMessageLogContext& context,
                              const QString& text) {
    if (text.contains(QLatin1String("not listening")))
        return;
    if (passedOn)
        passedOn(type, context, text);
}

template <class Action> void quietly(Action action) {
    passedOn = qInstallMessageHandler(withoutListeningWarnings);
    action();
    qInstallMessageHandler(passedOn);
}

} // namespace

// Receives the gate's sockets as if they had just connected to it.
class PageHandover : public QTcpServer {
public:
    void Pass(QTcpSocket* socket) {
        quietly([&] { addPendingConnection(socket); });
    }
};

bool IsPage(const QByteArray& path) {
    return pageAt(path) != nullptr;
}

QByteArray SecurityHeaders() {
    return "Content-Security-Policy: default-src 'none'; script-src 'self'; style-src 'self'; "
           "img-src 'self' data:; connect-src 'self'; base-uri 'none'; form-action 'none'; "
           "frame-ancestors 'none'\n"
           "X-Content-Type-Options: nosniff\n"
           "Referrer-Policy: no-referrer\n"
           "Cache-Control: no-store\n";
}

struct HttpPages::Server : QAbstractHttpServer {
    PageHandover* handover = new PageHandover; // the server's child once bound

    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        const Page* page = pageAt(request.url().path().toUtf8());
        if (!page || request.method() != QHttpServerRequest::Method::Get)
            return false;
        QFile file(QString::fromLatin1(page->resource));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        answer(makeResponder(request, socket), socket, page->type, file.readAll(),
               QHttpServerResponder::StatusCode::Ok);
        return true;
    }

    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override {
        answer(makeResponder(request, socket), socket, "text/plain", "404 Not Found\n",
               QHttpServerResponder::StatusCode::NotFound);
    }
};

HttpPages::HttpPages() : server_(std::make_unique<Server>()) {
    quietly([this] { server_->bind(server_->handover); });
}

HttpPages::~HttpPages() = default;

void HttpPages::Serve(QTcpSocket* socket) {
    server_->handover->Pass(socket);
    // The request is in the socket's buffer already, where no new bytes will announce it.
    QMetaObject::invokeMethod(socket, &QTcpSocket::readyRead, Qt::QueuedConnection);
}

} // namespace room
