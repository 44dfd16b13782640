// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Accuracy of the countdown's clock, the board's TTimer at its 1000 ms interval, in
// absolute terms: tick k is due k seconds after the timer starts; each tick's lateness
// is its offset, and the figures are the largest offset and the drift per tick (the
// least-squares slope of the offset against k), first with the machine as it is, then
// with the other cores kept busy. The target: every offset under 5 ms, and a drift so
// small that the 300th tick (the end of a default game) would still be within 5 ms.
// A note follows with plain QTimers (precise, coarse, and a single shot restarted at
// each tick) run in the same event loop; they share the loop's delays, so the game's
// timer matches them nearly by construction and that comparison is no measure by itself.
// Run: bench_countdown [--ticks N] [--table]   (N ticks per phase, default 30;
//      --table prints every tick's offsets)

#include "platform/Timer.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int intervalMs = 1000;

// The offsets of one timer's ticks from their due moments, in milliseconds.
struct Run {
    explicit Run(const char* runName) : name(runName) {}

    const char* name = "";
    Clock::time_point start{};
    std::vector<double> offsets{};

    void record() {
        const int k = static_cast<int>(offsets.size()) + 1;
        const auto due = start + std::chrono::milliseconds(intervalMs) * k;
        offsets.push_back(std::chrono::duration<double, std::milli>(Clock::now() - due).count());
    }
    double median() const {
        std::vector<double> sorted;
        for (double o : offsets)
            sorted.push_back(std::abs(o));
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
    double largest() const {
        double m = 0;
        for (double o : offsets)
            m = std::max(m, std::abs(o));
        return m;
    }
    // Least squares of offset against k: milliseconds gained per tick.
    double slope() const {
        const double n = static_cast<double>(offsets.size());
        double sk = 0, so = 0, skk = 0, sko = 0;
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            const double k = static_cast<double>(i + 1);
            sk += k;
            so += offsets[i];
            skk += k * k;
            sko += k * offsets[i];
        }
        return (n * sko - sk * so) / (n * skk - sk * sk);
    }
};

struct Phase {
    const char* name = "";
    Run board{"TTimer"}, precise{"QTimer precise"}, coarse{"QTimer coarse"}, restarted{"restarted"};
};

// Runs the game's timer and the plain QTimers together for the given number of ticks,
// with the other cores spinning when load is set.
void measure(Phase& phase, int ticks, bool load) {
    std::atomic<bool> stop = false;
    std::vector<std::thread> burners;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; load && i < std::max(1u, cores - 1); ++i) {
        burners.emplace_back([&stop] {
            volatile unsigned long spin = 0;
            while (!stop.load(std::memory_order_relaxed))
                spin = spin + 1;
        });
    }

    int running = 4;
    auto record = [&running, ticks](Run& run, auto stopTimer) {
        run.record();
        if (static_cast<int>(run.offsets.size()) < ticks)
            return;
        stopTimer();
        if (--running == 0)
            QCoreApplication::quit();
    };

    TTimer timer(nullptr);
    timer.SetEnabled(false);
    timer.OnTimer = [&](TObject*) { record(phase.board, [&timer] { timer.SetEnabled(false); }); };
    QTimer preciseTimer, coarseTimer, restartedTimer;
    preciseTimer.setTimerType(Qt::PreciseTimer);
    coarseTimer.setTimerType(Qt::CoarseTimer);
    restartedTimer.setTimerType(Qt::PreciseTimer);
    restartedTimer.setSingleShot(true);
    for (QTimer* qtimer : {&preciseTimer, &coarseTimer, &restartedTimer})
        qtimer->setInterval(intervalMs);
    QObject::connect(&preciseTimer, &QTimer::timeout,
                     [&] { record(phase.precise, [&] { preciseTimer.stop(); }); });
    QObject::connect(&coarseTimer, &QTimer::timeout,
                     [&] { record(phase.coarse, [&] { coarseTimer.stop(); }); });
    QObject::connect(&restartedTimer, &QTimer::timeout, [&] {
        restartedTimer.start();
        record(phase.restarted, [&] { restartedTimer.stop(); });
    });

    // All start together, once the event loop runs.
    QTimer::singleShot(0, [&] {
        phase.board.start = phase.precise.start = phase.coarse.start = phase.restarted.start =
            Clock::now();
        timer.SetEnabled(true);
        preciseTimer.start();
        coarseTimer.start();
        restartedTimer.start();
    });
    QCoreApplication::exec();
    stop = true;
    for (auto& burner : burners)
        burner.join();
}

void printTable(const Phase& phase, int ticks) {
    const Run* runs[] = {&phase.board, &phase.precise, &phase.coarse, &phase.restarted};
    std::printf("\n%s: offset of tick k from start + k s, in ms\n%4s", phase.name, "k");
    for (const Run* run : runs)
        std::printf(" %15s", run->name);
    std::printf("\n");
    for (int k = 0; k < ticks; ++k) {
        std::printf("%4d", k + 1);
        for (const Run* run : runs)
            std::printf(" %+15.3f", run->offsets[k]);
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv) {
    int ticks = 30;
    bool table = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--table") == 0)
            table = true;
        else if (std::strcmp(argv[i], "--ticks") == 0 && i + 1 < argc)
            ticks = std::max(2, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "usage: %s [--ticks N] [--table]\n", argv[0]);
            return 2;
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    Phase phases[2];
    phases[0].name = "idle";
    phases[1].name = "other cores busy";
    measure(phases[0], ticks, false);
    measure(phases[1], ticks, true);

    // A default game is 300 ticks: drifting less than this keeps its last tick on target.
    constexpr double targetMs = 5.0, driftLimit = targetMs / 300;
    std::printf("countdown clock (TTimer, %d ms), %d ticks per phase; target: every tick "
                "within %.0f ms of its due moment, drift under %.4f ms/tick\n",
                intervalMs, ticks, targetMs, driftLimit);
    std::printf("%-17s %15s %15s %18s  %s\n", "phase", "largest offset", "median offset",
                "drift per tick", "target");
    bool met = true;
    for (const Phase& phase : phases) {
        const Run& board = phase.board;
        const bool phaseMet = board.largest() < targetMs && std::abs(board.slope()) < driftLimit;
        met = met && phaseMet;
        std::printf("%-17s %12.3f ms %12.3f ms %+12.4f ms/tick  %s\n", phase.name, board.largest(),
                    board.median(), board.slope(), phaseMet ? "met" : "missed");
    }
    std::printf("target: %s\n", met ? "met" : "missed");

    std::printf("\nnote: plain QTimers in the same event loop (they share its delays, so "
                "this is no measure by itself):\n");
    for (const Phase& phase : phases) {
        for (const Run* run : {&phase.precise, &phase.coarse, &phase.restarted}) {
            std::printf("  %-17s %-15s largest %8.3f ms, drift %+8.4f ms/tick\n", phase.name,
                        run->name, run->largest(), run->slope());
        }
    }
    if (table) {
        for (const Phase& phase : phases)
            printTable(phase, ticks);
    }
    return 0;
}
