// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What years of evenings in the journal cost the console's first showing.
// The shipped program on an X server of the benchmark's own (Xvfb with openbox), in a
// folder of one association, fresh processes taking turns: the first F9 (pressed and
// released) to the console's pixels, and the peak memory once it shows, with a journal
// of 100,000 games behind the current evening (which holds none) against a journal that
// holds none at all. Each round's medians give the ratio; the target is 1.10 at most:
// the evening's cost follows this evening, not the ones before it.
// Run: bench_journal [ROUNDS [RUNS [PROGRAM]]]   (default 3 rounds of 5)

#include "BenchFolder.h"
#include "Launch.h"
#include "PixelWatch.h"
#include "XSession.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int gamesBehind = 100000;

// As bench_folder: a point on the board's clue cell A1; where the help window, once the
// board has reset on its first activation, shows silver; where the console paints its
// silver cell A4 over the board's window colour.
constexpr Pixel boardPainted{200, 90, 192, 192, 192};
constexpr Pixel underHelp{420, 340, 192, 192, 192};
constexpr Pixel underConsole{150, 262, 239, 239, 239};
constexpr Pixel consolePainted{150, 262, 192, 192, 192};
constexpr double timeoutMs = 20000;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A data folder whose journal holds `games` games of earlier evenings and then a new
// evening begun, as the program writes them.
void writeJournal(const std::string& dataHome, int games) {
    const std::string folder = dataHome + "/zazezovovad";
    std::filesystem::create_directories(folder);
    std::ofstream journal(folder + "/dnevnik.jsonl", std::ios::binary | std::ios::trunc);
    for (int i = 0; i < games; ++i) {
        const int minute = i % 60, hour = (i / 60) % 24;
        char line[400];
        std::snprintf(line, sizeof line,
                      "{\"broj\":\"%d\",\"igra\":\"bench-%d\",\"kolone\":[\"plavi\",\"crveni\","
                      "\"\",\"plavi\"],\"konacno\":\"RESENJE %d\",\"kraj\":\"2020-01-%02dT%02d:"
                      "%02d:40.000+01:00\",\"pobednik\":\"plavi\",\"pocetak\":\"2020-01-%02dT%02d:"
                      "%02d:00.000+01:00\",\"sekundi\":40}\n",
                      i % 500, i, i, 1 + i / 1440 % 28, hour, minute, 1 + i / 1440 % 28, hour,
                      minute);
        journal << line;
        if (i % 50 == 49)
            journal << "{\"novo_vece\":\"2020-01-01T20:00:00.000+01:00\"}\n";
    }
    journal << "{\"novo_vece\":\"2026-12-14T20:00:00.000+01:00\"}\n";
}

struct Shown {
    double ms = 0;
    double peakKb = 0;
};

// A fresh program with its data in dataHome: its board ready, then F9 to the console.
Shown firstConsole(PixelWatch& watch, const std::string& program, const BenchFolder& folder,
                   const std::string& display, const std::string& dataHome) {
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    if (!watch.WaitFor(boardPainted, timeoutMs, nullptr, false))
        throw std::runtime_error("the screen still shows the board before " + program + " starts");
    Launch launch({program}, folder.Path(), display);
    if (!watch.WaitFor(boardPainted, timeoutMs, &launch) ||
        !watch.WaitUntilActive(launch.Pid(), timeoutMs) ||
        !watch.WaitFor(underHelp, timeoutMs, &launch) ||
        !watch.WaitFor(underConsole, timeoutMs, &launch))
        throw std::runtime_error(program + " did not paint its board");
    const auto typed = watch.TypeKey(XK_F9);
    const auto seen = watch.WaitFor(consolePainted, timeoutMs, &launch);
    if (!seen)
        throw std::runtime_error(program + " did not show its console");
    return {Milliseconds(typed, *seen), static_cast<double>(launch.PeakKb())};
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const std::string program = std::filesystem::absolute(argc > 3 ? argv[3] : ZAZ_PROGRAM);
    try {
        const BenchFolder folder(1);
        const BenchFolder configuration(0), emptyData(0), longData(0);
        setenv("XDG_CONFIG_HOME", configuration.Path().c_str(), 1);
        writeJournal(emptyData.Path(), 0);
        writeJournal(longData.Path(), gamesBehind);
        const XSession x;
        PixelWatch watch(x.Display());
        std::printf("first F9 to the console's pixels, journal of %d games behind against none; "
                    "on Xvfb %s with openbox, %d rounds of %d runs\n",
                    gamesBehind, x.Display().c_str(), rounds, runs);
        // One run first, so that the program's files and the journal are in the page cache.
        firstConsole(watch, program, folder, x.Display(), longData.Path());
        std::vector<double> ratios, memoryRatios, noneMs, longMs;
        for (int r = 0; r < rounds; ++r) {
            std::vector<double> none, many, noneKb, manyKb;
            for (int i = 0; i < runs; ++i) {
                const Shown a = firstConsole(watch, program, folder, x.Display(), emptyData.Path());
                const Shown b = firstConsole(watch, program, folder, x.Display(), longData.Path());
                none.push_back(a.ms);
                many.push_back(b.ms);
                noneKb.push_back(a.peakKb);
                manyKb.push_back(b.peakKb);
            }
            noneMs.push_back(median(none));
            longMs.push_back(median(many));
            ratios.push_back(longMs.back() / noneMs.back());
            memoryRatios.push_back(median(manyKb) / median(noneKb));
            std::printf("   round %d: none %.1f ms, %d behind %.1f ms; peak memory %.0f kB against "
                        "%.0f kB\n",
                        r + 1, noneMs.back(), gamesBehind, longMs.back(), median(manyKb),
                        median(noneKb));
            std::fflush(stdout);
        }
        const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
        std::printf("   F9 with %d games behind / with none: %.2f (rounds %.2f to %.2f); "
                    "target <= 1.10\n",
                    gamesBehind, median(ratios), *low, *high);
        std::printf("   peak memory with %d games behind / with none: %.2f\n", gamesBehind,
                    median(memoryRatios));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_journal: %s\n", error.what());
        return 1;
    }
    return 0;
}
