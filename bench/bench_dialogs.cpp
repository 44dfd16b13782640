// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The first showing of each dialog as the user sees it: from the key to the dialog's pixels.

// The shipped program against the bare Qt program baseline_qt, which opens a window as
// large as each dialog on the same key, on an X server of the benchmark's own (Xvfb
// with openbox), each started in the same fixed folder of one association. A sample
// is one fresh process: once its first window is painted, settled in its place and
// active, the key is typed (XTest) and the time runs until the screen shows a known
// pixel of the dialog. (The board is first painted filling the screen and then goes
// into its window; a key typed before that waits for the change.) Each dialog is timed
// twice: with the key typed at once, while the program may still be preparing its
// other windows, and once the program is idle, as it is long before a person's first
// key. The two
// programs alternate; a round is RUNS samples of each, and each dialog's result is the
// median over ROUNDS rounds of the rounds' medians, with the ratio to the baseline.
// Run: bench_dialogs [ROUNDS [RUNS [PROGRAM]]]
//      (default 3 rounds of 5; PROGRAM: another build of the game than this one's)

#include "BenchFolder.h"
#include "Launch.h"
#include "PixelWatch.h"
#include "XSession.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr Pixel boardPainted{200, 90, 192, 192, 192};
constexpr Pixel baselinePainted{640, 500, 239, 239, 239};
// The baseline centres its silver dialogs on its first window, in the middle of the screen.
constexpr Pixel baselineDialog{640, 512, 192, 192, 192};
constexpr Pixel baselineUnderDialog{640, 512, 239, 239, 239};
// The screen's corner shows the bare root window once the first window is in its place:
// the board no longer fills the screen, the baseline never did.
constexpr Pixel settled{10, 10, 0, 0, 0};

// Each dialog, centred on the board, paints its background at a point where the
// board, once its first activation has reset it, shows a silver cell.
struct Dialog {
    const char* name;
    unsigned keysym;
    int x, y;
};
constexpr Dialog dialogs[] = {
    {"help (F1)", XK_F1, 420, 340},
    {"association choice (F6)", XK_F6, 448, 344},
    {"duration (F7)", XK_F7, 420, 364},
    {"editor (F8)", XK_F8, 244, 228},
    {"exit confirmation (Esc)", XK_Escape, 460, 396},
};

constexpr double timeoutMs = 20000;

// When the key is typed: as soon as the window is ready, or once the program has used
// no processor time for a while as well.
enum class Moment { AtOnce, Idle };

// Waits until the program's processor time stops growing for 100 ms (2 s at most).
void waitUntilIdle(const Launch& launch) {
    const auto deadline = BenchClock::now() + std::chrono::seconds(2);
    long long last = launch.CpuNs();
    auto quietSince = BenchClock::now();
    while (BenchClock::now() < deadline &&
           BenchClock::now() - quietSince < std::chrono::milliseconds(100)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const long long now = launch.CpuNs();
        if (now != last) {
            last = now;
            quietSince = BenchClock::now();
        }
    }
}

// Starts the program, waits until it is painted, settled, active and shows `under`
// where the dialog will be, then types the key.
double keyToDialog(PixelWatch& watch, const std::string& program, const Pixel& started,
                   const Pixel& under, unsigned keysym, const Pixel& dialog,
                   const BenchFolder& folder, const std::string& display, Moment moment) {
    if (!watch.WaitFor(started, timeoutMs, nullptr, false))
        throw std::runtime_error("the screen still shows the pixel before " + program + " starts");
    Launch launch({program}, folder.Path(), display);
    if (!watch.WaitFor(started, timeoutMs, &launch) ||
        !watch.WaitFor(settled, timeoutMs, &launch) ||
        !watch.WaitUntilActive(launch.Pid(), timeoutMs) ||
        !watch.WaitFor(under, timeoutMs, &launch))
        throw std::runtime_error(program + " did not paint its first window");
    if (moment == Moment::Idle)
        waitUntilIdle(launch);
    const auto typed = watch.TypeKey(keysym);
    const auto seen = watch.WaitFor(dialog, timeoutMs, &launch);
    if (!seen)
        throw std::runtime_error(program + " did not paint its dialog");
    return Milliseconds(typed, *seen);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    // The programs start in a folder of their own: a path given here is made whole.
    const std::string program = std::filesystem::absolute(argc > 3 ? argv[3] : ZAZ_PROGRAM);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    try {
        const BenchFolder folder(1);
        const XSession x;
        PixelWatch watch(x.Display());
        std::printf("%d rounds of %d runs of each, on Xvfb %s with openbox: key to the "
                    "dialog's pixels, first showing\n",
                    rounds, runs, x.Display().c_str());
        for (const Dialog& dialog : dialogs) {
            for (const Moment moment : {Moment::AtOnce, Moment::Idle}) {
                std::vector<double> games, bares, ratios;
                for (int r = 0; r < rounds; ++r) {
                    std::vector<double> game, bare;
                    for (int i = 0; i < runs; ++i) {
                        bare.push_back(keyToDialog(watch, ZAZ_BASELINE_QT, baselinePainted,
                                                   baselineUnderDialog, dialog.keysym,
                                                   baselineDialog, folder, x.Display(), moment));
                        game.push_back(keyToDialog(
                            watch, program, boardPainted, {dialog.x, dialog.y, 192, 192, 192},
                            dialog.keysym, {dialog.x, dialog.y, 239, 239, 239}, folder, x.Display(),
                            moment));
                    }
                    games.push_back(median(game));
                    bares.push_back(median(bare));
                    ratios.push_back(games.back() / bares.back());
                }
                const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
                std::printf("%-24s %-8s game %.1f ms, bare Qt %.1f ms: ratio %.2f (rounds %.2f "
                            "to %.2f; target <= 1.00)\n",
                            dialog.name, moment == Moment::Idle ? "idle" : "at once", median(games),
                            median(bares), median(ratios), *low, *high);
                std::fflush(stdout);
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_dialogs: %s\n", error.what());
        return 1;
    }
    return 0;
}
