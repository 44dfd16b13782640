// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the quiz master's console costs the program. Three figures, each against a
// baseline measured in the same run:
//  - how soon a change on the board reaches the console: the console's model is
//    updated inside the board's own call, and its cell is repainted in the same
//    event-loop pass as the board's cell (pass numbers counted from the change);
//  - wake-ups of the event loop while no game runs, without and with the console
//    open (target: 0 a second, as the board alone);
//  - the time of one countdown tick, painting included, without and with the console
//    (target: under 1 ms more per tick).
// Runs on Qt's offscreen platform. Run: bench_console [--seconds N] [--ticks N]

#include "app/Startup.h"
#include "board/GameState.h"
#include "board/Unit1.h"
#include "console/CellWidget.h"
#include "console/Console.h"
#include "platform/Application.h"
#include "watch/GameWatch.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

namespace {

// Counts the paint events of one widget.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// This thread's voluntary context switches: each is one sleep of the event loop.
long sleeps() {
    QFile status(QStringLiteral("/proc/thread-self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(24).trimmed().toLong();
    }
    return 0;
}

// Wake-ups a second of the event loop over the given time, with nothing to do but
// wait: awakenings the dispatcher reports and the thread's sleeps, which count also
// what wakes the thread without reaching the dispatcher. The timer that ends the
// wait wakes the loop too, the same in both runs.
struct Wakeups {
    double dispatcher = 0;
    double thread = 0;
    int events = 0; // delivered to any object of the program, the waiting's own left out
};

// Counts the events delivered to the program's objects.
class EventCounter : public QObject {
public:
    int events = 0;

protected:
    bool eventFilter(QObject*, QEvent*) override {
        ++events;
        return false;
    }
};

Wakeups wakeupsPerSecond(int seconds) {
    int awake = 0;
    auto* dispatcher = QAbstractEventDispatcher::instance();
    const auto connection =
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [&awake] { ++awake; });
    EventCounter counter;
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    QCoreApplication::instance()->installEventFilter(&counter);
    const long before = sleeps();
    loop.exec();
    const long slept = sleeps() - before;
    QCoreApplication::instance()->removeEventFilter(&counter);
    QObject::disconnect(connection);
    // The single-shot timer's own events: its timer event and its removal from the loop.
    constexpr int waitingsOwn = 3;
    return {awake / double(seconds), slept / double(seconds),
            std::max(0, counter.events - waitingsOwn)};
}

// Milliseconds of this thread's CPU per countdown tick, over real ticks of the board's
// timer at a 1 ms interval, each followed by the paint it causes.
double msPerTick(int ticks) {
    TimeLeft = GameDuration = 1000000;
    Form1->ProgressBar1->SetMax(GameDuration);
    UnlockBoard();
    Form1->Timer1->SetInterval(1);
    Form1->Timer1->SetEnabled(true);
    const int first = TimeLeft;
    while (first - TimeLeft < 20) // warm-up
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const int from = TimeLeft;
    const double start = threadCpuMs();
    while (from - TimeLeft < ticks)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double used = threadCpuMs() - start;
    Form1->Timer1->SetEnabled(false);
    return used / ticks;
}

} // namespace

int main(int argc, char** argv) {
    int seconds = 3;
    int ticks = 2000;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc)
            seconds = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--ticks") && i + 1 < argc)
            ticks = std::atoi(argv[++i]);
        else {
            std::fprintf(stderr, "usage: %s [--seconds N] [--ticks N]\n", argv[0]);
            return 2;
        }
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application;
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    {
        QFile file("pojmovi1.txt");
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(441, 'x'));
    }
    CreateForms();
    // The program always follows the board with its game watch; the console listens to it.
    watch::GameWatch watch;
    Form1->Edit1->SetText("pojmovi1.txt");
    // Let start-up settle: the windows' first placement runs for up to two seconds.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 2500)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);

    std::printf("console cost, offscreen platform\n");
    const Wakeups idleBoard = wakeupsPerSecond(seconds);
    const double tickBoard = msPerTick(ticks);

    auto console = std::make_unique<console::Console>(watch);
    console->Open();
    // Showing a window leaves a few events of its own (layout, exposure) to run out.
    QEventLoop showing;
    QTimer::singleShot(1000, &showing, &QEventLoop::quit);
    showing.exec();
    const Wakeups idleConsole = wakeupsPerSecond(seconds);
    const double tickConsole = msPerTick(ticks);

    // A clue opened on the board: where the console has it, and in which pass each
    // window repaints its cell.
    UnlockBoard();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    auto* consoleCell = console->findChild<console::CellWidget*>("cell:A1");
    PaintCounter boardPaints, consolePaints;
    Form1->Panel1->Widget()->installEventFilter(&boardPaints);
    consoleCell->installEventFilter(&consolePaints);
    QElapsedTimer clock;
    clock.start();
    Form1->Panel1->Click();
    const qint64 changedNs = clock.nsecsElapsed();
    const bool inModel = !consoleCell->State().unopened;
    int boardPass = 0, consolePass = 0;
    for (int pass = 1; pass <= 10 && (!boardPass || !consolePass); ++pass) {
        QCoreApplication::processEvents();
        if (!boardPass && boardPaints.paints)
            boardPass = pass;
        if (!consolePass && consolePaints.paints)
            consolePass = pass;
    }

    std::printf("change reaches the console's model inside the board's call: %s (%.1f us for "
                "the click and the console's update)\n",
                inModel ? "yes" : "NO", changedNs / 1e3);
    std::printf("repainted in event-loop pass: board cell %d, console cell %d (same pass: %s)\n",
                boardPass, consolePass, boardPass && boardPass == consolePass ? "yes" : "NO");
    std::printf("with no game, over %d s: events delivered: board alone %d, with the console "
                "open %d (target 0)\n",
                seconds, idleBoard.events, idleConsole.events);
    std::printf("wake-ups a second with no game: board alone %.2f (thread sleeps %.2f), with the "
                "console open %.2f (thread sleeps %.2f); the console adds %+.2f (target 0)\n",
                idleBoard.dispatcher, idleBoard.thread, idleConsole.dispatcher, idleConsole.thread,
                idleConsole.thread - idleBoard.thread);
    std::printf("CPU per countdown tick, painting included: board alone %.4f ms, with the "
                "console open %.4f ms (console adds %.4f ms, ratio %.2f; target under 1 ms)\n",
                tickBoard, tickConsole, tickConsole - tickBoard,
                tickBoard > 0 ? tickConsole / tickBoard : 0.0);
    console.reset();
    return 0;
}
