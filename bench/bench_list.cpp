// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the console's association list fills in a large folder, and how long a key waits.
// The list itself, shown on Qt's offscreen platform, in folders of 100, 1,000 and 10,000
// association files, each size in a fresh list, the sizes taking turns:
//  - the fill: from Follow to the last row, on the clock and in processor time; the
//    10,000 files' against the 1,000 files' (target: at most 10, a linear fill);
//  - a key's wait: arrow keys posted to the list from another thread every few
//    milliseconds, each timed from its posting to the list receiving it, during the fill
//    and then as many after it: the longest and the median wait during the fill against
//    the same after (target: during at most one frame, 16.7 ms, more than after).
// Run: bench_list [ROUNDS]   (default 3)

#include "BenchFolder.h"
#include "console/FolderList.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QInputDevice>
#include <QKeyEvent>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int folderSizes[] = {100, 1000, 10000};
constexpr double frameMs = 1000.0 / 60;

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double highest(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

using Clock = std::chrono::steady_clock;

// Keys posted from another thread at a steady pace, each one's wait noted on arrival.
class KeyPoster : public QObject {
public:
    explicit KeyPoster(QWidget* target) : target_(target) { target->installEventFilter(this); }
    ~KeyPoster() override { Stop(); }

    void Start() {
        running_ = true;
        thread_ = std::thread([this] {
            bool down = true;
            while (running_) {
                {
                    const std::lock_guard lock(mutex_);
                    posted_.push_back(Clock::now());
                }
                QCoreApplication::postEvent(target_, new QKeyEvent(QEvent::KeyPress,
                                                                   down ? Qt::Key_Down : Qt::Key_Up,
                                                                   Qt::NoModifier));
                down = !down;
                std::this_thread::sleep_for(std::chrono::microseconds(7300));
            }
        });
    }
    void Stop() {
        running_ = false;
        if (thread_.joinable())
            thread_.join();
    }
    // The waits noted since the last call, in milliseconds.
    std::vector<double> Take() {
        std::vector<double> waits;
        waits.swap(waits_);
        return waits;
    }
    std::size_t Count() const { return waits_.size(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const std::lock_guard lock(mutex_);
            if (next_ < posted_.size())
                waits_.push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - posted_[next_++])
                        .count());
        }
        return false;
    }

private:
    QWidget* target_;
    std::thread thread_;
    std::atomic<bool> running_{false};
    std::mutex mutex_;
    std::vector<Clock::time_point> posted_;
    std::size_t next_ = 0;
    std::vector<double> waits_;
};

struct Fill {
    double wallMs = 0, cpuMs = 0;
    std::vector<double> during, after;
};

Fill fillOnce(const BenchFolder& folder, int files) {
    QDir::setCurrent(QString::fromStdString(folder.Path()));
    console::FolderList list([] {});
    list.resize(1000, 500);
    list.show();
    QCoreApplication::processEvents();
    KeyPoster keys(&list);
    Fill fill;
    keys.Start();
    QElapsedTimer clock;
    clock.start();
    const double cpu = threadCpuMs();
    list.Follow();
    while (list.model()->rowCount() < files)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    fill.wallMs = clock.nsecsElapsed() / 1e6;
    fill.cpuMs = threadCpuMs() - cpu;
    fill.during = keys.Take();
    // As many keys again with the list full.
    const std::size_t wanted = std::max<std::size_t>(fill.during.size(), 20);
    while (keys.Count() < wanted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    keys.Stop();
    QCoreApplication::processEvents();
    fill.after = keys.Take();
    return fill;
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QInputDevice::primaryKeyboard(); // made here: the keys are made on another thread
    std::vector<std::unique_ptr<BenchFolder>> folders;
    for (int size : folderSizes)
        folders.push_back(std::make_unique<BenchFolder>(size));
    const std::size_t sizes = folders.size();
    std::vector<std::vector<double>> wall(sizes), cpu(sizes), waitDuring(sizes), waitAfter(sizes),
        medianDuring(sizes), medianAfter(sizes);
    std::vector<double> ratios;
    std::printf("the console's list, offscreen platform, %d rounds\n", rounds);
    for (int r = 0; r < rounds; ++r) {
        std::printf("   round %d:", r + 1);
        for (std::size_t s = 0; s < sizes; ++s) {
            const Fill fill = fillOnce(*folders[s], folderSizes[s]);
            wall[s].push_back(fill.wallMs);
            cpu[s].push_back(fill.cpuMs);
            waitDuring[s].push_back(highest(fill.during));
            waitAfter[s].push_back(highest(fill.after));
            medianDuring[s].push_back(median(fill.during));
            medianAfter[s].push_back(median(fill.after));
            std::printf(" %d files %.0f ms;", folderSizes[s], fill.wallMs);
        }
        ratios.push_back(wall[2].back() / wall[1].back());
        std::printf("\n");
        std::fflush(stdout);
    }
    for (std::size_t s = 0; s < sizes; ++s)
        std::printf("   %5d files: filled in %.1f ms (%.1f ms of processor time); a key waits "
                    "during the fill at most %.2f ms (median %.2f), after it at most %.2f ms "
                    "(median %.2f)\n",
                    folderSizes[s], median(wall[s]), median(cpu[s]), median(waitDuring[s]),
                    median(medianDuring[s]), median(waitAfter[s]), median(medianAfter[s]));
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("   fill 10000 files / 1000 files: %.2f (rounds %.2f to %.2f); target <= 10\n",
                median(ratios), *low, *high);
    std::printf("   processor time 10000 / 1000: %.2f\n", median(cpu[2]) / median(cpu[1]));
    const double extra = median(waitDuring[2]) - median(waitAfter[2]);
    std::printf("   at 10000 files a key waits at most %.2f ms during the fill against %.2f ms "
                "after it: %.2f ms more (%.2f frames); target <= 1 frame (%.1f ms)\n",
                median(waitDuring[2]), median(waitAfter[2]), extra, extra / frameMs, frameMs);
    return 0;
}
