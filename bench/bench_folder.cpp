// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a large working folder costs the shipped program, and the console's first showing.
// Three parts, each against a baseline measured in the same run, on X servers of the
// benchmark's own (Xvfb with openbox):
//  1. exec to the board's pixels in folders of 1, 100, 1,000 and 10,000 association
//     files, fresh processes, the sizes taking turns; each size's median against the
//     one-file median, per round. The bytes the program has read by then (rchar) show
//     whether it touched the files before the board.
//  2. the processor time (schedstat of all threads) the running program spends on one
//     association saved anew (a hidden file renamed over it) with the console open and
//     the folder wholly read, at the same sizes, one program per size on its own X
//     server, the sizes taking turns; the median of the changes, against 100 files.
//     Also how long the console takes to read each folder; a size it has not read
//     within readTimeoutMs is reported so and left out.
//  3. the first F9 (pressed and released, as the console opens on the release) to the
//     console's pixels against the first F1 to the help window's, fresh processes in a
//     folder of one file, taking turns.
// Run: bench_folder [ROUNDS [RUNS [PROGRAM]]]
//      (default 3 rounds of 5; part 2 saves 2 * RUNS - 1 times per size;
//       PROGRAM: another build of the game than this one's)

#include "BenchFolder.h"
#include "Launch.h"
#include "PixelWatch.h"
#include "XSession.h"
#include "store/AssociationRecord.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int folderSizes[] = {1, 100, 1000, 10000};

// A point on the board's clue cell A1, silver wherever openbox puts the frame.
constexpr Pixel boardPainted{200, 90, 192, 192, 192};
// The help window, centred on the board, paints its background where the board, once
// its first activation has reset it, shows a silver cell.
constexpr Pixel underHelp{420, 340, 192, 192, 192};
constexpr Pixel helpPainted{420, 340, 239, 239, 239};
// The console opens in the middle of the only screen, over the board: this point is
// on the board's window colour left of A4, and then on the console's silver cell A4.
constexpr Pixel underConsole{150, 262, 239, 239, 239};
constexpr Pixel consolePainted{150, 262, 192, 192, 192};

constexpr double timeoutMs = 20000;
// How long the console may take to read a whole folder before its size is given up.
constexpr double readTimeoutMs = 150000;
// The program counts as done with a change once its threads have not run for this long.
constexpr double quietMs = 300;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The median of a figure over the rounds with its lowest and highest round.
void printSpread(const char* what, const std::vector<double>& values, const char* target) {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    std::printf("%s %.2f (rounds %.2f to %.2f)%s\n", what, median(values), *low, *high, target);
}

BenchClock::time_point after(double milliseconds) {
    return BenchClock::now() + std::chrono::microseconds(static_cast<long>(milliseconds * 1000));
}

// Starts the program and waits until its board is painted and active, has reset its
// cells on its first activation (underHelp) and shows `under`: ready for a key, the same
// moment for every key.
std::unique_ptr<Launch> startBoard(PixelWatch& watch, const std::string& program,
                                   const BenchFolder& folder, const std::string& display,
                                   const Pixel& under) {
    if (!watch.WaitFor(boardPainted, timeoutMs, nullptr, false))
        throw std::runtime_error("the screen still shows the board before " + program + " starts");
    auto launch =
        std::make_unique<Launch>(std::vector<std::string>{program}, folder.Path(), display);
    if (!watch.WaitFor(boardPainted, timeoutMs, launch.get()) ||
        !watch.WaitUntilActive(launch->Pid(), timeoutMs) ||
        !watch.WaitFor(underHelp, timeoutMs, launch.get()) ||
        !watch.WaitFor(under, timeoutMs, launch.get()))
        throw std::runtime_error(program + " did not paint its board");
    return launch;
}

// Part 1: one fresh process from exec to the board's pixels.
struct Painted {
    double milliseconds = 0;
    double bytesRead = 0;
};

Painted execToBoard(PixelWatch& watch, const std::string& program, const BenchFolder& folder,
                    const std::string& display) {
    if (!watch.WaitFor(boardPainted, timeoutMs, nullptr, false))
        throw std::runtime_error("the screen still shows the board before " + program + " starts");
    Launch launch({program}, folder.Path(), display);
    const auto seen = watch.WaitFor(boardPainted, timeoutMs, &launch);
    if (!seen)
        throw std::runtime_error(program + " did not paint its board");
    return {Milliseconds(launch.Started(), *seen), static_cast<double>(launch.BytesRead())};
}

void startToBoard(PixelWatch& watch, const std::string& program,
                  const std::vector<std::unique_ptr<BenchFolder>>& folders,
                  const std::string& display, int rounds, int runs) {
    std::printf("1. exec to the board's pixels, %d rounds of %d runs of each size\n", rounds, runs);
    const std::size_t sizes = folders.size();
    std::vector<std::vector<double>> ratios(sizes), medians(sizes), reads(sizes);
    for (int r = 0; r < rounds; ++r) {
        std::vector<std::vector<double>> ms(sizes), bytes(sizes);
        for (int i = 0; i < runs; ++i) {
            for (std::size_t s = 0; s < sizes; ++s) {
                const Painted painted = execToBoard(watch, program, *folders[s], display);
                ms[s].push_back(painted.milliseconds);
                bytes[s].push_back(painted.bytesRead);
            }
        }
        std::printf("   round %d:", r + 1);
        for (std::size_t s = 0; s < sizes; ++s) {
            medians[s].push_back(median(ms[s]));
            reads[s].push_back(median(bytes[s]));
            ratios[s].push_back(medians[s].back() / medians[0].back());
            std::printf(" %d files %.1f ms;", folderSizes[s], medians[s].back());
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    for (std::size_t s = 0; s < sizes; ++s) {
        std::printf("   %5d files: %.1f ms, %.0f kB read by then; ", folderSizes[s],
                    median(medians[s]), median(reads[s]) / 1024);
        printSpread("ratio to 1 file", ratios[s],
                    folderSizes[s] == 10000 ? "; target <= 1.10" : "");
    }
}

// Polls the program's processor time until it has not moved for quietMs: the time then.
long long cpuOnceQuiet(const Launch& launch, double timeout) {
    const auto deadline = after(timeout);
    long long last = launch.CpuNs();
    auto still = BenchClock::now();
    while (BenchClock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const long long now = launch.CpuNs();
        if (now != last) {
            last = now;
            still = BenchClock::now();
        } else if (Milliseconds(still, BenchClock::now()) >= quietMs) {
            return now;
        }
    }
    throw std::runtime_error("the program did not come to rest");
}

// Polls until the program has read `bytes` more than `from`: false after the timeout.
bool waitForReading(const Launch& launch, long long from, long long bytes, double timeout) {
    const auto deadline = after(timeout);
    while (launch.BytesRead() < from + bytes) {
        if (BenchClock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Part 2: one program per folder size, each on its own X server, its console open.
struct Follower {
    std::unique_ptr<XSession> x;
    std::unique_ptr<PixelWatch> watch;
    std::unique_ptr<Launch> launch;
    double readMs = 0; // from F9 until the whole folder is read and the program rests
    std::vector<double> cpuUs, bytesRead;
};

// Opens the console and waits until the program has read every file and come to rest;
// a program that has not within readTimeoutMs is ended and measured no further.
void openConsoleOnFullFolder(Follower& follower, const std::string& program,
                             const BenchFolder& folder, int files) {
    follower.x = std::make_unique<XSession>();
    follower.watch = std::make_unique<PixelWatch>(follower.x->Display());
    follower.launch =
        startBoard(*follower.watch, program, folder, follower.x->Display(), underConsole);
    const long long before = follower.launch->BytesRead();
    const auto typed = follower.watch->TypeKey(XK_F9);
    if (!follower.watch->WaitFor(consolePainted, timeoutMs, follower.launch.get()))
        throw std::runtime_error("the console did not open");
    const long long wanted = static_cast<long long>(files) * store::FileSize;
    if (waitForReading(*follower.launch, before, wanted, readTimeoutMs)) {
        cpuOnceQuiet(*follower.launch, readTimeoutMs);
        follower.readMs = Milliseconds(typed, BenchClock::now()) - quietMs;
        std::printf("   %5d files: read in %.1f s\n", files, follower.readMs / 1e3);
    } else {
        // What it read counts X's replies too: "at most".
        const long long read = follower.launch->BytesRead() - before;
        std::printf("   %5d files: NOT read within %.0f s, at most %lld files by then\n", files,
                    readTimeoutMs / 1e3, std::min<long long>(files, read / store::FileSize));
        follower.launch.reset();
    }
    std::fflush(stdout);
}

void oneChange(Follower& follower, const BenchFolder& folder, int number, int edition) {
    const Launch& launch = *follower.launch;
    const long long cpu = cpuOnceQuiet(launch, timeoutMs);
    const long long bytes = launch.BytesRead();
    folder.Resave(number, edition);
    if (!waitForReading(launch, bytes, store::FileSize, timeoutMs))
        throw std::runtime_error("the program did not read the saved association");
    follower.cpuUs.push_back((cpuOnceQuiet(launch, timeoutMs) - cpu) / 1e3);
    follower.bytesRead.push_back(static_cast<double>(launch.BytesRead() - bytes));
}

void changeCost(const std::string& program,
                const std::vector<std::unique_ptr<BenchFolder>>& folders, int changes) {
    std::printf("2. processor time for one association saved anew, console open, folder read; "
                "%d saves per size\n",
                changes);
    std::vector<Follower> followers(folders.size());
    for (std::size_t s = 0; s < folders.size(); ++s)
        openConsoleOnFullFolder(followers[s], program, *folders[s], folderSizes[s]);
    for (int c = 1; c <= changes; ++c) {
        for (std::size_t s = 0; s < folders.size(); ++s) {
            if (followers[s].launch)
                oneChange(followers[s], *folders[s], (folderSizes[s] + 1) / 2, c);
        }
    }
    double cpuAt[std::size(folderSizes)] = {};
    for (std::size_t s = 0; s < folders.size(); ++s) {
        const Follower& follower = followers[s];
        if (follower.cpuUs.empty())
            continue;
        const auto [low, high] = std::minmax_element(follower.cpuUs.begin(), follower.cpuUs.end());
        cpuAt[s] = median(follower.cpuUs);
        std::printf("   %5d files: %.0f us a change (changes %.0f to %.0f), %.1f kB read a "
                    "change\n",
                    folderSizes[s], cpuAt[s], *low, *high, median(follower.bytesRead) / 1024);
    }
    // Against 100 files (the second size): each size that was measured.
    for (std::size_t s = 2; s < folders.size(); ++s) {
        if (cpuAt[s] > 0 && cpuAt[1] > 0)
            std::printf("   ratio %d files / 100 files %.2f%s\n", folderSizes[s],
                        cpuAt[s] / cpuAt[1], folderSizes[s] == 10000 ? "; target <= 2.00" : "");
        else
            std::printf("   ratio %d files / 100 files: not measured\n", folderSizes[s]);
    }
}

// Part 3: a fresh process, its board ready, then the key to the window's pixels.
double keyToWindow(PixelWatch& watch, const std::string& program, const BenchFolder& folder,
                   const std::string& display, unsigned keysym, const Pixel& under,
                   const Pixel& painted) {
    const auto launch = startBoard(watch, program, folder, display, under);
    const auto typed = watch.TypeKey(keysym);
    const auto seen = watch.WaitFor(painted, timeoutMs, launch.get());
    if (!seen)
        throw std::runtime_error(program + " did not paint the window of its key");
    return Milliseconds(typed, *seen);
}

void firstConsole(PixelWatch& watch, const std::string& program, const BenchFolder& folder,
                  const std::string& display, int rounds, int runs) {
    std::printf("3. first F9 to the console's pixels against first F1 to the help window's, "
                "%d rounds of %d runs of each\n",
                rounds, runs);
    std::vector<double> consoles, helps, ratios;
    for (int r = 0; r < rounds; ++r) {
        std::vector<double> console, help;
        for (int i = 0; i < runs; ++i) {
            help.push_back(
                keyToWindow(watch, program, folder, display, XK_F1, underHelp, helpPainted));
            console.push_back(
                keyToWindow(watch, program, folder, display, XK_F9, underConsole, consolePainted));
        }
        consoles.push_back(median(console));
        helps.push_back(median(help));
        ratios.push_back(consoles.back() / helps.back());
        std::printf("   round %d: F9 %.1f ms, F1 %.1f ms\n", r + 1, consoles.back(), helps.back());
        std::fflush(stdout);
    }
    std::printf("   F9 %.1f ms, F1 %.1f ms; ", median(consoles), median(helps));
    printSpread("ratio", ratios, "; target <= 1.00");
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    // The program starts in a folder of its own: a path given here is made whole.
    const std::string program = std::filesystem::absolute(argc > 3 ? argv[3] : ZAZ_PROGRAM);
    try {
        std::vector<std::unique_ptr<BenchFolder>> folders;
        for (int size : folderSizes)
            folders.push_back(std::make_unique<BenchFolder>(size));
        // A configuration folder of the benchmark's own: no console place remembered
        // from another run, and none left behind.
        const BenchFolder configuration(0);
        setenv("XDG_CONFIG_HOME", configuration.Path().c_str(), 1);
        const XSession x;
        PixelWatch watch(x.Display());
        std::printf("on Xvfb %s with openbox\n", x.Display().c_str());
        // One run first, so that the program's files are in the page cache.
        execToBoard(watch, program, *folders[0], x.Display());
        startToBoard(watch, program, folders, x.Display(), rounds, runs);
        changeCost(program, folders, 2 * runs - 1);
        firstConsole(watch, program, *folders[0], x.Display(), rounds, runs);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_folder: %s\n", error.what());
        return 1;
    }
    return 0;
}
