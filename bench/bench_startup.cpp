// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as the user sees it: from exec to the board's pixels on the screen.
// The shipped program (its display check included) against the bare Qt program
// baseline_qt, both on an X server of the benchmark's own (Xvfb with openbox), each
// started in the same fixed folder that holds one association file. A sample is one
// fresh process, timed from the fork to the moment the screen shows a known pixel of
// its window in its painted colour, with its peak memory (VmHWM) read at that moment.
// The two programs alternate so that the machine's state weighs on them alike; a round
// is RUNS samples of each and gives one ratio of the medians; the result is the median
// ratio over ROUNDS rounds with its spread (lowest and highest round).
// Run: bench_startup [ROUNDS [RUNS [PROGRAM]]]
//      (default 5 rounds of 7; PROGRAM: another build of the game than this one's)

#include "BenchFolder.h"
#include "Launch.h"
#include "PixelWatch.h"
#include "XSession.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The board stands at 70, 20 with its frame; its clue cell A1 covers 96, 28 to
// 371, 73 of the board, so this point is on A1's silver wherever openbox draws the
// frame's edges and title.
const Pixel boardPainted{200, 90, 192, 192, 192};
// The baseline's first window, 1040 by 766 in the middle of the 1280 by 1024 screen,
// fills its background with the palette's window colour, as the board does.
const Pixel baselinePainted{640, 500, 239, 239, 239};

constexpr double timeoutMs = 20000;

struct Sample {
    double milliseconds = 0;
    double peakKb = 0;
};

Sample measure(PixelWatch& watch, const std::string& program, const Pixel& painted,
               const std::string& folder, const std::string& display) {
    if (!watch.WaitFor(painted, timeoutMs, nullptr, false))
        throw std::runtime_error("the screen still shows the pixel before " + program + " starts");
    Launch launch({program}, folder, display);
    const auto seen = watch.WaitFor(painted, timeoutMs, &launch);
    if (!seen)
        throw std::runtime_error(program + " did not paint its window");
    return {Milliseconds(launch.Started(), *seen), static_cast<double>(launch.PeakKb())};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Round {
    double gameMs, bareMs, gameKb, bareKb;
};

void printRatios(const char* what, const std::vector<Round>& rounds, double Round::*game,
                 double Round::*bare, const char* unit) {
    std::vector<double> ratios, games, bares;
    for (const Round& round : rounds) {
        ratios.push_back(round.*game / round.*bare);
        games.push_back(round.*game);
        bares.push_back(round.*bare);
    }
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("%-22s ratio %.2f (rounds %.2f to %.2f; target <= 1.10): game %.1f %s, "
                "bare Qt %.1f %s\n",
                what, median(ratios), *low, *high, median(games), unit, median(bares), unit);
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    // The programs start in a folder of their own: a path given here is made whole.
    const std::string program = std::filesystem::absolute(argc > 3 ? argv[3] : ZAZ_PROGRAM);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    try {
        const BenchFolder folder(1);
        const XSession x;
        PixelWatch watch(x.Display());
        // One run of each first, so that both find their files in the page cache.
        measure(watch, ZAZ_BASELINE_QT, baselinePainted, folder.Path(), x.Display());
        measure(watch, program, boardPainted, folder.Path(), x.Display());
        std::vector<Round> results;
        for (int r = 0; r < rounds; ++r) {
            std::vector<double> gameMs, bareMs, gameKb, bareKb;
            for (int i = 0; i < runs; ++i) {
                const Sample bare =
                    measure(watch, ZAZ_BASELINE_QT, baselinePainted, folder.Path(), x.Display());
                const Sample game =
                    measure(watch, program, boardPainted, folder.Path(), x.Display());
                bareMs.push_back(bare.milliseconds);
                bareKb.push_back(bare.peakKb);
                gameMs.push_back(game.milliseconds);
                gameKb.push_back(game.peakKb);
            }
            results.push_back({median(gameMs), median(bareMs), median(gameKb), median(bareKb)});
            const Round& last = results.back();
            std::printf("round %d: board painted %.1f ms, bare Qt %.1f ms (ratio %.2f); "
                        "peak memory %.0f kB, bare Qt %.0f kB (ratio %.2f)\n",
                        r + 1, last.gameMs, last.bareMs, last.gameMs / last.bareMs, last.gameKb,
                        last.bareKb, last.gameKb / last.bareKb);
            std::fflush(stdout);
        }
        std::printf("%d rounds of %d runs of each (medians of the rounds' medians), on Xvfb "
                    "%s with openbox\n",
                    rounds, runs, x.Display().c_str());
        printRatios("exec to board pixels", results, &Round::gameMs, &Round::bareMs, "ms");
        printRatios("peak memory at pixels", results, &Round::gameKb, &Round::bareKb, "kB");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_startup: %s\n", error.what());
        return 1;
    }
    return 0;
}
