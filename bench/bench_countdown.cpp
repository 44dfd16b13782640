// Accuracy of the countdown's clock: the board's TTimer at its 1000 ms interval,
// against plain repeating QTimers (precise and coarse) started at the same moment in
// the same event loop. Tick k of a timer is due k seconds after its start; the figures
// are each tick's lateness (offset), the largest one, and the least-squares slope of
// the offset against k, which shows whether the error grows over a game. The target
// for TTimer: every offset under 5 ms and no growth.
// Run: bench_countdown [--ticks N] [--load]   (--load keeps the other cores busy)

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

} // namespace

int main(int argc, char** argv) {
    int ticks = 30;
    bool load = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--load") == 0)
            load = true;
        else if (std::strcmp(argv[i], "--ticks") == 0 && i + 1 < argc)
            ticks = std::max(2, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "usage: %s [--ticks N] [--load]\n", argv[0]);
            return 2;
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    std::atomic<bool> stop = false;
    std::vector<std::thread> burners;
    const unsigned others = std::max(1u, std::thread::hardware_concurrency()) - 1;
    for (unsigned i = 0; load && i < std::max(1u, others); ++i) {
        burners.emplace_back([&stop] {
            volatile unsigned long spin = 0;
            while (!stop.load(std::memory_order_relaxed))
                spin = spin + 1;
        });
    }

    Run board("TTimer"), precise("QTimer precise"), coarse("QTimer coarse"), restarted("restarted");
    const Run* runs[] = {&board, &precise, &coarse, &restarted};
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
    timer.OnTimer = [&](TObject*) { record(board, [&timer] { timer.SetEnabled(false); }); };
    QTimer preciseTimer, coarseTimer, restartedTimer;
    preciseTimer.setTimerType(Qt::PreciseTimer);
    coarseTimer.setTimerType(Qt::CoarseTimer);
    restartedTimer.setTimerType(Qt::PreciseTimer);
    restartedTimer.setSingleShot(true);
    for (QTimer* qtimer : {&preciseTimer, &coarseTimer, &restartedTimer})
        qtimer->setInterval(intervalMs);
    QObject::connect(&preciseTimer, &QTimer::timeout,
                     [&] { record(precise, [&] { preciseTimer.stop(); }); });
    QObject::connect(&coarseTimer, &QTimer::timeout,
                     [&] { record(coarse, [&] { coarseTimer.stop(); }); });
    QObject::connect(&restartedTimer, &QTimer::timeout, [&] {
        restartedTimer.start();
        record(restarted, [&] { restartedTimer.stop(); });
    });

    // All start together, once the event loop runs.
    QTimer::singleShot(0, [&] {
        board.start = precise.start = coarse.start = restarted.start = Clock::now();
        timer.SetEnabled(true);
        preciseTimer.start();
        coarseTimer.start();
        restartedTimer.start();
    });
    app.exec();
    stop = true;
    for (auto& burner : burners)
        burner.join();

    std::printf("countdown clock: %d ticks of %d ms, %s\n", ticks, intervalMs,
                load ? "other cores busy" : "no load of its own");
    std::printf("offset of tick k from start + k s, in ms\n%4s", "k");
    for (const Run* run : runs)
        std::printf(" %15s", run->name);
    std::printf("\n");
    for (int k = 0; k < ticks; ++k) {
        std::printf("%4d", k + 1);
        for (const Run* run : runs)
            std::printf(" %+15.3f", run->offsets[k]);
        std::printf("\n");
    }
    for (const Run* run : runs) {
        std::printf("%-15s largest %8.3f ms, median %8.3f ms, slope %+8.4f ms/tick\n", run->name,
                    run->largest(), run->median(), run->slope());
    }
    for (const Run* run : {&precise, &coarse}) {
        std::printf("TTimer / %-15s largest %.2f, median %.2f\n", run->name,
                    board.largest() / std::max(run->largest(), 1e-3),
                    board.median() / std::max(run->median(), 1e-3));
    }
    const bool met = board.largest() < 5.0 && std::abs(board.slope()) < 0.5;
    std::printf("TTimer target (every offset < 5 ms, |slope| < 0.5 ms/tick): %s\n",
                met ? "met" : "missed");
    return 0;
}
