// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The show in the room: from a click on the board to the viewers, against the board's own pixels.
//
// The shipped program on an X server of its own, with the show on at a port of 127.0.0.1,
// and 1, 50 and 200 audience sockets opened by this program in a thread of their own.
// Each round starts the game afresh from the remote's socket, clicks clue A1 on the
// board, and times from the click to the board's pixels changing and to each viewer's
// receiving the state in which A1 is open. Prints the viewers' median and 95th
// percentile against the board's median of the same run, and the program's processor
// time and peak memory per viewer.
// Usage: bench_room [ROUNDS]
#include "BenchFolder.h"
#include "Launch.h"
#include "PixelWatch.h"
#include "XSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QThread>
#include <QWebSocket>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr Pixel unopenedA1{106, 50, 192, 192, 192}; // in the board's own pixels

// Audience sockets in a thread of their own, so that their messages are taken while the
// main thread watches the screen: the moments at which each heard the awaited text.
class Viewers : public QObject {
public:
    void Open(int count, const QUrl& url, const QString& origin) {
        for (int i = 0; i < count; ++i) {
            auto* socket = new QWebSocket(origin, QWebSocketProtocol::VersionLatest, this);
            connect(socket, &QWebSocket::textMessageReceived, this, [this](const QString& text) {
                const std::lock_guard lock(mutex_);
                ++messages_;
                if (!awaited_.isEmpty() && text.contains(awaited_))
                    heard_.push_back(BenchClock::now());
            });
            socket->open(url);
        }
    }
    void Await(const QString& text) {
        const std::lock_guard lock(mutex_);
        awaited_ = text;
        heard_.clear();
    }
    std::vector<BenchClock::time_point> Heard() {
        const std::lock_guard lock(mutex_);
        return heard_;
    }
    int Messages() {
        const std::lock_guard lock(mutex_);
        return messages_;
    }

private:
    std::mutex mutex_;
    QString awaited_;
    std::vector<BenchClock::time_point> heard_;
    int messages_ = 0;
};

int freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

bool waitUntil(const std::function<bool()>& condition, double timeoutMs) {
    const auto deadline = BenchClock::now() + std::chrono::milliseconds(long(timeoutMs));
    while (!condition()) {
        if (BenchClock::now() > deadline)
            return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[std::size_t(share * double(values.size() - 1))];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    XSession session;
    const BenchFolder folder(1);
    const QString config = QString::fromStdString(folder.Path()) + "/.config";
    QDir().mkpath(config + "/zazezovovad");
    const int port = freePort();
    QFile ini(config + "/zazezovovad/prikaz.ini");
    if (!ini.open(QIODevice::WriteOnly))
        return 1;
    ini.write(QString("[prikaz]\nukljucen=true\nadresa=127.0.0.1\nport=%1\n").arg(port).toUtf8());
    ini.close();
    qputenv("XDG_CONFIG_HOME", config.toUtf8());

    Launch launch({ZAZ_PROGRAM}, folder.Path(), session.Display());
    PixelWatch watch(session.Display());
    if (!watch.WaitUntilActive(launch.Pid(), 20000))
        return std::fprintf(stderr, "the board did not become active\n"), 1;
    const auto origin = watch.ActiveOrigin();
    if (!origin)
        return 1;
    Pixel a1 = unopenedA1;
    a1.x += origin->first;
    a1.y += origin->second;
    if (!watch.WaitFor(a1, 20000, &launch))
        return std::fprintf(stderr, "the board did not show A1\n"), 1;

    const QString base = QString("127.0.0.1:%1").arg(port);
    QFile urlFile(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/zazezovovad/daljinski.url");
    if (!waitUntil([&] { return urlFile.exists(); }, 10000) || !urlFile.open(QIODevice::ReadOnly))
        return std::fprintf(stderr, "no remote's address\n"), 1;
    const QByteArray key = urlFile.readAll().trimmed().split('=').last();
    QWebSocket remote("http://" + base);
    QString remoteHeard;
    QObject::connect(&remote, &QWebSocket::textMessageReceived,
                     [&](const QString& text) { remoteHeard = text; });
    remote.open(QUrl("ws://" + base + "/ws/daljinski"));
    if (!waitUntil([&] { return remote.state() == QAbstractSocket::ConnectedState; }, 10000))
        return 1;
    remote.sendTextMessage("{\"kljuc\":\"" + key + "\"}");
    remote.sendTextMessage(R"({"izaberi":"1"})");

    // The viewers' sockets are made, and go, in their thread.
    struct ViewerThread : QThread {
        Viewers viewers;
        ~ViewerThread() override {
            QMetaObject::invokeMethod(&viewers, [this] {
                qDeleteAll(viewers.children());
                quit();
            });
            wait();
        }
    } thread;
    thread.start();
    Viewers& viewers = thread.viewers;
    viewers.moveToThread(&thread);
    std::printf(
        "viewers  board median  viewers median  viewers p95  p95/board  cpu/round/viewer  peak\n");
    int opened = 0;
    long long cpuBefore = 0;
    for (int count : {1, 50, 200}) {
        QMetaObject::invokeMethod(&viewers, [&, more = count - opened] {
            viewers.Open(more, QUrl("ws://" + base + "/ws"), "http://" + base);
        });
        opened = count;
        if (!waitUntil([&] { return viewers.Messages() >= opened; }, 30000))
            return std::fprintf(stderr, "not every viewer connected\n"), 1;
        std::vector<double> board, heard;
        cpuBefore = launch.CpuNs();
        for (int round = 0; round < rounds; ++round) {
            remote.sendTextMessage(R"({"start":true,"prekini":true})");
            remote.flush(); // the screen is watched without an event loop
            if (!watch.WaitFor(a1, 10000, &launch))
                return std::fprintf(stderr, "START did not close A1\n"), 1;
            waitUntil([] { return false; }, 100); // the viewers take the fresh board
            viewers.Await(QStringLiteral("\"izgled\":\"otvoreno\""));
            const auto clicked = watch.Click(a1.x, a1.y);
            const auto shown = watch.WaitFor(a1, 10000, &launch, false);
            if (!shown || !waitUntil([&] { return int(viewers.Heard().size()) >= count; }, 10000))
                return std::fprintf(stderr, "the click did not reach everyone\n"), 1;
            board.push_back(Milliseconds(clicked, *shown));
            for (const auto moment : viewers.Heard())
                heard.push_back(Milliseconds(clicked, moment));
        }
        const double cpuMs = double(launch.CpuNs() - cpuBefore) / 1e6 / rounds;
        std::printf("%7d  %9.2f ms  %11.2f ms  %8.2f ms  %9.2f  %13.3f ms  %5ld kB\n", count,
                    percentile(board, 0.5), percentile(heard, 0.5), percentile(heard, 0.95),
                    percentile(heard, 0.95) / percentile(board, 0.5), cpuMs / count,
                    launch.PeakKb());
    }
    QMetaObject::invokeMethod(
        &viewers, [&] { viewers.moveToThread(app.thread()); }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    return 0;
}
