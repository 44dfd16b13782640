// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up cost of the game against the bare Qt program baseline_qt (same number of
// plain widgets with text; no game code, no Qt Svg), started as the program starts
// (the quiz master's console included): time from process start to the end
// of the main window's first paint, and peak memory. Each sample is a fresh process;
// the two programs alternate so that the machine's state weighs on them alike. A round
// is RUNS samples of each and gives one ratio of the medians; the result is the median
// ratio over ROUNDS rounds with its spread (lowest and highest round).
// Run: bench_startup [ROUNDS [RUNS]]   (default 5 rounds of 7)

#include "FirstPaintReport.h"
#include "app/Program.h"
#include "board/Unit1.h"
#include "platform/Application.h"

#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

int runGame(int pipe) {
    TApplication application;
    Program program;
    FirstPaintReport report(pipe);
    Form1->Widget()->installEventFilter(&report);
    Application->Run();
    return 1;
}

struct Sample {
    double milliseconds = 0;
    double peakKb = 0;
};

// Runs argv until it reports its first paint on the pipe given as its last argument.
Sample spawn(std::vector<std::string> args) {
    int fds[2];
    if (pipe(fds) != 0)
        std::exit(1);
    args.push_back(std::to_string(fds[1]));
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        execv(argv[0], argv.data());
        std::_Exit(127);
    }
    close(fds[1]);
    char buffer[64] = {};
    const auto got = read(fds[0], buffer, sizeof buffer - 1);
    const auto end = std::chrono::steady_clock::now();
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the run of %s failed\n", args[0].c_str());
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), std::atof(buffer)};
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
    std::printf("%-20s ratio %.2f (rounds %.2f to %.2f; target <= 1.25): game %.1f %s, "
                "bare Qt %.1f %s\n",
                what, median(ratios), *low, *high, median(games), unit, median(bares), unit);
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc == 3 && std::string(argv[1]) == "--game")
        return runGame(std::atoi(argv[2]));
    // Qt wants a private runtime folder; both programs share one for the whole run.
    char runtime[] = "/tmp/bench_startup.XXXXXX";
    if (!std::getenv("XDG_RUNTIME_DIR") && mkdtemp(runtime))
        setenv("XDG_RUNTIME_DIR", runtime, 1);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    std::vector<Round> results;
    for (int r = 0; r < rounds; ++r) {
        std::vector<double> gameMs, bareMs, gameKb, bareKb;
        for (int i = 0; i < runs; ++i) {
            const Sample bare = spawn({ZAZ_BASELINE_QT, "--first-paint"});
            const Sample game = spawn({argv[0], "--game"});
            bareMs.push_back(bare.milliseconds);
            bareKb.push_back(bare.peakKb);
            gameMs.push_back(game.milliseconds);
            gameKb.push_back(game.peakKb);
        }
        results.push_back({median(gameMs), median(bareMs), median(gameKb), median(bareKb)});
        std::printf("round %d: first paint game %.1f ms, bare Qt %.1f ms (ratio %.2f); "
                    "peak memory ratio %.2f\n",
                    r + 1, results.back().gameMs, results.back().bareMs,
                    results.back().gameMs / results.back().bareMs,
                    results.back().gameKb / results.back().bareKb);
    }
    std::printf("%d rounds of %d runs of each (medians of the rounds' medians)\n", rounds, runs);
    printRatios("start to first paint", results, &Round::gameMs, &Round::bareMs, "ms");
    printRatios("peak memory", results, &Round::gameKb, &Round::bareKb, "kB");
    rmdir(runtime);
    return 0;
}
