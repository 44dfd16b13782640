// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The room server's rules that need no socket: the gate's verdicts, the key, the settings file.
#include "room/RemoteKey.h"
#include "room/RequestHead.h"
#include "room/RoomSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tells Judge which paths are pages: exactly "/" and "/daljinski". Any other page path is refused
// with 404.
bool pagePath(const QByteArray& path) {
    return path == "/" || path == "/daljinski";
}

} // namespace

class RoomGateTests : public QObject {
    Q_OBJECT

private slots:
    // What the gate does with each request head: pages at their paths, sockets only at
    // theirs with a matching Origin, everything else refused with its status.
    void verdicts_data() {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        // Shared by the socket rows. Connection lists keep-alive before Upgrade, so Upgrade must
        // be found inside a list of values.
        const QByteArray upgrade = "Upgrade: websocket\r\nConnection: keep-alive, Upgrade\r\n"
                                   "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                                   "Sec-WebSocket-Version: 13\r\nHost: 10.0.0.5:8421\r\n";
        // A null origin leaves out the Origin header; the head ends with the blank line that
        // closes it.
        const auto socket = [&](const char* path, const char* origin) {
            return "GET " + QByteArray(path) + " HTTP/1.1\r\n" + upgrade +
                   (origin ? "Origin: " + QByteArray(origin) + "\r\n" : QByteArray()) + "\r\n";
        };
        using V = room::GateVerdict;
        // An empty host gives an empty Host value, which a row below expects to be refused.
        const auto page = [](const char* host) {
            return "GET / HTTP/1.1\r\nHost: " + QByteArray(host) + "\r\n\r\n";
        };
        QTest::newRow("page") << page("10.0.0.5:8421") << int(V::Page) << 200;
        QTest::newRow("page with query")
            << QByteArray("GET /?obs=1 HTTP/1.1\r\nHost: 10.0.0.5\r\n\r\n") << int(V::Page) << 200;
        // A site's name pointed at this computer must not reach it (DNS rebinding).
        for (const char* host :
             {"[::1]:8421", "localhost:8421", "kviz-laptop", "Kviz-Laptop.local:8421"})
            QTest::addRow("page at %s", host) << page(host) << int(V::Page) << 200;
        // Each of these is refused with 421: names that only contain the address or the computer
        // name, user info before the host, an empty host, and a host with a path.
        for (const char* host : {"evil.example:8421", "10.0.0.5.evil.example",
                                 "kviz-laptop.evil.example", "user@10.0.0.5", "", "localhost/x"})
            QTest::addRow("page at '%s'", host) << page(host) << int(V::Refuse) << 421;
        QTest::newRow("remote page")
            << QByteArray("GET /daljinski HTTP/1.1\r\n\r\n") << int(V::Page) << 200;
        QTest::newRow("unknown path")
            << QByteArray("GET /etc/passwd HTTP/1.1\r\n\r\n") << int(V::Refuse) << 404;
        // "/../daljinski" is not reduced to "/daljinski"; the path is taken as written, so it is
        // unknown.
        QTest::newRow("dot dot") << QByteArray("GET /../daljinski HTTP/1.1\r\n\r\n")
                                 << int(V::Refuse) << 404;
        QTest::newRow("post") << QByteArray("POST / HTTP/1.1\r\n\r\n") << int(V::Refuse) << 405;
        QTest::newRow("audience socket")
            << socket("/ws", "http://10.0.0.5:8421") << int(V::AudienceSocket) << 101;
        QTest::newRow("remote socket")
            << socket("/ws/daljinski", "http://10.0.0.5:8421") << int(V::RemoteSocket) << 101;
        QTest::newRow("socket without origin") << socket("/ws", nullptr) << int(V::Refuse) << 403;
        QTest::newRow("socket from another site")
            << socket("/ws", "http://evil.example") << int(V::Refuse) << 403;
        QTest::newRow("socket to a rebound name")
            << QByteArray("GET /ws HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                          "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                          "Sec-WebSocket-Version: 13\r\nHost: evil.example:8421\r\n"
                          "Origin: http://evil.example:8421\r\n\r\n")
            << int(V::Refuse) << 421;
        // The Origin's port 80 differs from the Host's 8421, so the socket is refused.
        QTest::newRow("another port")
            << socket("/ws", "http://10.0.0.5:80") << int(V::Refuse) << 403;
        // "/" is a page path, not a socket path, so an upgrade there is unknown.
        QTest::newRow("upgrade at a page")
            << socket("/", "http://10.0.0.5:8421") << int(V::Refuse) << 404;
        QTest::newRow("socket path without upgrade")
            << QByteArray("GET /ws HTTP/1.1\r\n\r\n") << int(V::Refuse) << 426;
        // A kind of -1 marks heads ParseRequestHead rejects. verdicts returns before checking
        // status for these, so 400 and 431 are not compared.
        QTest::newRow("garbage") << QByteArray("\x16\x03\x01 hello\r\n\r\n") << -1 << 400;
        QTest::newRow("no version") << QByteArray("GET /\r\n\r\n") << -1 << 400;
        QTest::newRow("bad header")
            << QByteArray("GET / HTTP/1.1\r\nno colon\r\n\r\n") << -1 << 400;
        // The header value alone is MaxHeadBytes long, so the whole head is over the limit.
        QTest::newRow("too long") << "GET / HTTP/1.1\r\nX: " + QByteArray(room::MaxHeadBytes, 'x') +
                                         "\r\n\r\n"
                                  << -1 << 431;
    }
    void verdicts() {
        QFETCH(QByteArray, head);
        QFETCH(int, kind);
        QFETCH(int, status);
        const auto parsed = room::ParseRequestHead(head);
        QCOMPARE(parsed.has_value(), kind >= 0);
        if (!parsed)
            return;
        const room::GateVerdict verdict =
            room::Judge(*parsed, pagePath, QStringLiteral("Kviz-Laptop"));
        QCOMPARE(int(verdict.kind), kind);
        QCOMPARE(verdict.status, status);
    }

    // Keys are long, differ each time, and match only themselves.
    void keys() {
        const QByteArray key = room::NewRemoteKey();
        // Counting four bits per character, as hex digits carry, the key has at least 32
        // characters.
        QVERIFY(key.size() * 4 >= 128);
        QVERIFY(key != room::NewRemoteKey());
        QVERIFY(room::SameKey(key, key));
        // Same length, only the last character changed, so the whole key is compared and not just
        // its length.
        QVERIFY(!room::SameKey(key.chopped(1) + (key.endsWith('0') ? '1' : '0'), key));
        QVERIFY(!room::SameKey(key.chopped(1), key));
        // Two empty keys never match, so an unset key can't be met by an empty one.
        QVERIFY(!room::SameKey(QByteArray(), QByteArray()));
    }

    // The remote's address is the user's alone, and gone when the server stops.
    void remoteUrlFile() {
        QTemporaryDir dir;
        // The folders on this path don't exist yet, so WriteRemoteUrl must create them.
        const QString path = dir.filePath("run/zazezovovad/daljinski.url");
        QVERIFY(room::WriteRemoteUrl("http://127.0.0.1:8421/daljinski#kljuc=ab", path));
        struct stat status {};
        QCOMPARE(stat(QFile::encodeName(path).constData(), &status), 0);
        QCOMPARE(status.st_mode & 07777, mode_t(0600));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The address is written with a closing newline.
        QCOMPARE(file.readAll(), QByteArray("http://127.0.0.1:8421/daljinski#kljuc=ab\n"));
        // An empty address removes the file instead of writing it.
        QVERIFY(room::WriteRemoteUrl({}, path));
        QVERIFY(!QFile::exists(path));

        // A folder someone put there as a link to another is refused, nothing written in it.
        QVERIFY(QDir(dir.path()).mkdir("elsewhere"));
        // QFile::link(target, linkName) makes "linked" point at "elsewhere".
        QVERIFY(QFile::link(dir.filePath("elsewhere"), dir.filePath("linked")));
        QVERIFY(!room::WriteRemoteUrl("http://127.0.0.1:8421/daljinski#kljuc=ab",
                                      dir.filePath("linked/daljinski.url")));
        QVERIFY(QDir(dir.filePath("elsewhere")).isEmpty());

        // Without a runtime folder, the temporary folder's one is the user's by name too.
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_RUNTIME_DIR");
        // The folder name carries the user id, for example "/zazezovovad-1000/daljinski.url" for
        // uid 1000.
        QVERIFY(room::RemoteUrlPath().endsWith(
            QStringLiteral("/zazezovovad-%1/daljinski.url").arg(getuid())));
        qputenv("XDG_RUNTIME_DIR", runtime);
    }

    // The settings come back as saved; a missing or wrong value gives the default.
    void settings() {
        QTemporaryDir dir;
        const QString path = dir.filePath("prikaz.ini");
        // A file that doesn't exist yet loads as the default settings.
        QCOMPARE(room::LoadRoomSettings(path), room::RoomSettings{});
        // Enabled, an address and port 9000, all different from the defaults, so a round trip
        // shows each value was saved.
        const room::RoomSettings chosen{true, "192.168.1.20", 9000};
        room::SaveRoomSettings(chosen, path);
        QCOMPARE(room::LoadRoomSettings(path), chosen);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each value is checked on its own: enabled=true is kept, while the address "nowhere" and
        // port 80 fall back to their defaults.
        file.write("[prikaz]\nukljucen=true\nadresa=nowhere\nport=80\n");
        file.close();
        const room::RoomSettings read = room::LoadRoomSettings(path);
        QVERIFY(read.enabled);
        QCOMPARE(read.address, room::RoomSettings{}.address);
        QCOMPARE(read.port, room::RoomSettings::DefaultPort);
    }
};

QTEST_GUILESS_MAIN(RoomGateTests)
#include "tst_roomgate.moc"
