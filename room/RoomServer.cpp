// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The show in the room: the server that follows the game watch for the room's browsers and the
// remote.
#include "room/RoomServer.h"

#include "room/FaceJson.h"
#include "room/Gate.h"
#include "room/HttpPages.h"
#include "room/RemoteKey.h"
#include "room/RemotePlay.h"
#include "watch/GameWatch.h"

#include <QDateTime>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <utility>
#include <vector>

namespace room {

// What the server keeps of one socket: whose it is, and its messages of this second.
struct RoomPeer {
    // The pointer reads null once the socket is destroyed. forget() drops such peers, and
    // Viewers(), Remotes() and the tell loops skip them.
    QPointer<QWebSocket> socket;
    // Set at accept from the request path. keyed turns true only after this socket's first message
    // carries the key. A remote that is not yet keyed gets no state and counts as neither viewer
    // nor remote.
    bool remote = false;
    bool keyed = false;
    // The whole second (epoch milliseconds / 1000) of the last message and how many came in it,
    // kept by received() for the rate limit.
    qint64 second = 0;
    int messages = 0;
    bool behind = false; // states were left out while its queue was full
};

struct RoomServer::Private {
    Private(RoomServer& server, watch::GameWatch& watch) : server(server), watch(watch) {}

    RoomServer& server;
    watch::GameWatch& watch;
    RoomSettings settings;
    QByteArray key = NewRemoteKey();
    std::unique_ptr<Gate> gate;
    std::unique_ptr<HttpPages> pages;
    std::unique_ptr<QWebSocketServer> sockets;
    std::vector<RoomPeer> peers;
    QStringList numbers; // the folder's associations, as the remotes last heard them

    // A linear search that returns null for a socket already forgotten, so timers and signals that
    // arrive late do nothing.
    RoomPeer* peerOf(QWebSocket* socket) {
        for (RoomPeer& peer : peers)
            if (peer.socket == socket)
                return &peer;
        return nullptr;
    }

    // Runs on each socket's destroyed signal, when its QPointer already reads null, so that socket
    // leaves peers at once.
    void forget() {
        std::erase_if(peers, [](const RoomPeer& peer) { return peer.socket.isNull(); });
        emit server.countsChanged();
    }

    // Each state is whole, so a reader whose queue is full misses the states in between
    // and gets the latest once its queue has room; one that stays behind is closed.
    void send(QWebSocket* socket, const QByteArray& text) {
        if (RoomPeer* peer = peerOf(socket))
            send(*peer, QString::fromUtf8(text));
    }
    // A message is sent while the queue holds at most MaxQueuedBytes, so one send may go past it.
    // With 60 KiB queued, a 10 KiB state is still sent (70 KiB), and the next one is left out.
    void send(RoomPeer& peer, const QString& text) {
        QWebSocket* socket = peer.socket;
        if (socket->bytesToWrite() <= MaxQueuedBytes) {
            socket->sendTextMessage(text);
            // Out to the network now, not when the loop next asks each socket: the room
            // should have the move before the board's own paint is done.
            socket->flush();
            return;
        }
        // Only the first refusal starts the timer. Later refusals while behind just drop that
        // state.
        if (std::exchange(peer.behind, true))
            return;
        // The socket is the timer's context, so a socket destroyed earlier never fires it. abort
        // drops the connection without waiting for the queue.
        QTimer::singleShot(SlowReaderSeconds * 1000, socket, [this, socket] {
            if (RoomPeer* slow = peerOf(socket); slow && slow->behind)
                socket->abort();
        });
    }

    // Runs on each bytesWritten. behind is cleared only once the queue drains to half the limit
    // (32 KiB), so a reader hovering near 64 KiB is not flipped back and forth. It then gets the
    // latest state it missed.
    void caughtUp(QWebSocket* socket) {
        RoomPeer* peer = peerOf(socket);
        if (!peer || !peer->behind || socket->bytesToWrite() > MaxQueuedBytes / 2)
            return;
        peer->behind = false;
        if (peer->keyed)
            send(socket, RemoteJson(watch.Board(), numbers));
        else if (!peer->remote)
            send(socket, AudienceJson(watch.Audience()));
    }

    // With no viewers the face is not even turned into JSON.
    void tellAudience() {
        if (server.Viewers() == 0)
            return;
        const QString text = QString::fromUtf8(AudienceJson(watch.Audience()));
        for (RoomPeer& peer : peers)
            if (peer.socket && !peer.remote)
                send(peer, text);
    }

    void tellRemotes() {
        if (server.Remotes() == 0)
            return;
        const QString text = QString::fromUtf8(RemoteJson(watch.Board(), numbers));
        for (RoomPeer& peer : peers)
            if (peer.socket && peer.keyed)
                send(peer, text);
    }

    // Frames and messages are capped at MaxMessageBytes, and the read buffer holds four such
    // messages. The peer is pushed before anything is sent, since send() only writes to a socket
    // it finds in peers.
    void accept(QWebSocket* socket) {
        socket->setParent(&server);
        socket->setMaxAllowedIncomingFrameSize(MaxMessageBytes);
        socket->setMaxAllowedIncomingMessageSize(MaxMessageBytes);
        socket->setReadBufferSize(MaxMessageBytes * 4);
        const bool remote = socket->requestUrl().path() == QLatin1String("/ws/daljinski");
        peers.push_back({socket, remote, false, 0, 0, false});
        // A closed socket goes disconnected, then deleteLater, then destroyed, then forget(), so
        // it leaves peers and the counts follow.
        connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QWebSocket::bytesWritten, &server, [this, socket] { caughtUp(socket); });
        connect(socket, &QObject::destroyed, &server, [this] { forget(); });
        connect(socket, &QWebSocket::textMessageReceived, &server,
                [this, socket](const QString& text) { received(socket, text); });
        connect(socket, &QWebSocket::binaryMessageReceived, &server,
                [socket] { socket->close(QWebSocketProtocol::CloseCodeDatatypeNotSupported); });
        // A remote hears nothing until it is keyed. One still unkeyed after KeySeconds is closed.
        if (remote) {
            QTimer::singleShot(KeySeconds * 1000, socket, [this, socket] {
                if (RoomPeer* peer = peerOf(socket); peer && !peer->keyed)
                    socket->close(QWebSocketProtocol::CloseCodePolicyViolated,
                                  QStringLiteral("bez kljuca"));
            });
        } else {
            // A viewer gets the whole current face on connecting, without waiting for a change.
            send(socket, AudienceJson(watch.Audience()));
        }
        emit server.countsChanged();
    }

    void received(QWebSocket* socket, const QString& text) {
        RoomPeer* peer = peerOf(socket);
        if (!peer)
            return;
        // The audience's sockets only listen.
        if (!peer->remote) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated,
                          QStringLiteral("samo za citanje"));
            return;
        }
        // Messages are counted per calendar second. In second 1000 messages 1 to 20 pass and the
        // 21st closes the socket; a message in second 1001 restarts the count at 1.
        const qint64 second = QDateTime::currentMSecsSinceEpoch() / 1000;
        peer->messages = second == peer->second ? peer->messages + 1 : 1;
        peer->second = second;
        if (peer->messages > MaxMessagesPerSecond) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("previse"));
            return;
        }
        // A text that is not a JSON object yields an empty object here rather than an error.
        const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
        if (!peer->keyed) {
            // The first message must carry the key under "kljuc". On success the folder's
            // associations are read again, so the new remote starts from fresh numbers.
            if (!SameKey(message["kljuc"].toString().toLatin1(), key)) {
                socket->close(QWebSocketProtocol::CloseCodePolicyViolated,
                              QStringLiteral("pogresan kljuc"));
                return;
            }
            peer->keyed = true;
            numbers = AssociationNumbers();
            send(socket, RemoteJson(watch.Board(), numbers));
            emit server.countsChanged();
            return;
        }
        // If the socket is destroyed while the move is played, alive turns null and no reply is
        // sent.
        const QPointer<QWebSocket> alive(socket);
        const QByteArray reply = PlayRemoteMessage(message, watch.Board());
        if (alive && !reply.isEmpty())
            send(socket, reply);
    }

    // Sockets are only closed here. They leave peers later, through disconnected, deleteLater and
    // forget().
    void closeAll() {
        for (const RoomPeer& peer : peers)
            if (peer.socket)
                peer.socket->close(QWebSocketProtocol::CloseCodeGoingAway);
    }

    QString base() const {
        const QHostAddress address(settings.address);
        const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
                                 ? '[' + settings.address + ']'
                                 : settings.address;
        return QStringLiteral("http://%1:%2").arg(host).arg(gate->serverPort());
    }
};

RoomServer::RoomServer(watch::GameWatch& watch) : d_(std::make_unique<Private>(*this, watch)) {
    connect(&watch, &watch::GameWatch::audienceChanged, this, [this] { d_->tellAudience(); });
    // The folder is read for the remotes alone, so a program without them reads nothing more.
    connect(&watch, &watch::GameWatch::chosenChanged, this, [this] {
        // The numbers are kept fresh only while a remote is keyed. A remote keying later reads
        // them itself.
        if (Remotes() > 0)
            d_->numbers = AssociationNumbers();
    });
    connect(&watch, &watch::GameWatch::boardChanged, this, [this] { d_->tellRemotes(); });
}

RoomServer::~RoomServer() {
    Stop();
}

// Stopping first lets a second Start begin from nothing. The gate reads each head and hands plain
// requests to the pages and upgrades to the WebSocket server, whose handshake gets the same time
// as the gate's head.
bool RoomServer::Start(const RoomSettings& settings) {
    Stop();
    d_->settings = settings;
    d_->pages = std::make_unique<HttpPages>();
    d_->sockets = std::make_unique<QWebSocketServer>(QStringLiteral("zazezovovad"),
                                                     QWebSocketServer::NonSecureMode);
    d_->sockets->setHandshakeTimeout(Gate::HeadSeconds * 1000);
    connect(d_->sockets.get(), &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket* socket = d_->sockets->nextPendingConnection())
            d_->accept(socket);
    });
    d_->gate = std::make_unique<Gate>();
    d_->gate->onPage = [this](QTcpSocket* socket) { d_->pages->Serve(socket); };
    d_->gate->onSocket = [this](QTcpSocket* socket, GateVerdict::Kind) {
        // A slow reader's bytes wait in the program, where they are counted.
        socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 32 * 1024);
        d_->sockets->handleConnection(socket);
        // readyRead is raised by hand so the WebSocket server reads the bytes already waiting in
        // the socket instead of waiting for new ones.
        emit socket->readyRead();
    };
    if (!d_->gate->listen(QHostAddress(settings.address), settings.port)) {
        problem_ = d_->gate->errorString();
        // Without a gate Running() is false, so the URLs stay empty.
        d_->gate.reset();
        return false;
    }
    problem_.clear();
    WriteRemoteUrl(RemoteUrl());
    emit runningChanged();
    return true;
}

void RoomServer::Stop() {
    // Taken before tearing down, so the signals and the URL file change only when the server
    // really was running.
    const bool was = Running();
    d_->closeAll();
    // peers is emptied before the deletes, so the forget() each delete triggers finds nothing left
    // to erase.
    for (const RoomPeer& peer : std::exchange(d_->peers, {}))
        delete peer.socket.data();
    d_->gate.reset();
    d_->sockets.reset();
    d_->pages.reset();
    if (was) {
        WriteRemoteUrl({});
        emit runningChanged();
        emit countsChanged();
    }
}

bool RoomServer::Running() const {
    return d_->gate && d_->gate->isListening();
}

QString RoomServer::AudienceUrl() const {
    return Running() ? d_->base() + '/' : QString();
}

QString RoomServer::RemoteUrl() const {
    return Running()
               ? d_->base() + QStringLiteral("/daljinski#kljuc=") + QString::fromLatin1(d_->key)
               : QString();
}

// Every live socket not on the remote path counts. Remotes counts keyed ones only.
int RoomServer::Viewers() const {
    return int(std::count_if(d_->peers.begin(), d_->peers.end(),
                             [](const RoomPeer& peer) { return peer.socket && !peer.remote; }));
}

int RoomServer::Remotes() const {
    return int(std::count_if(d_->peers.begin(), d_->peers.end(),
                             [](const RoomPeer& peer) { return peer.socket && peer.keyed; }));
}

void RoomServer::NewKey() {
    d_->key = NewRemoteKey();
    // Every socket is closed, so each remote must send the new key again to be served.
    d_->closeAll();
    if (Running())
        WriteRemoteUrl(RemoteUrl());
    emit countsChanged();
}

} // namespace room
