// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How soon a cue sounds: from the move (a clue clicked, a tick of the last ten seconds, the
// time-out) to the cue's first sample at the sound card, recorded from a null sink of a
// PulseAudio server of the benchmark's own, median and 95th percentile over a game, against
// the same cues played by a minimal Qt program (bench/baseline_sound) through the same sink
// in the same run. Prints the figures and their ratios, and the cues that did not sound; the
// target is every cue of the game heard, within 50 ms.
// Runs the game's windows on Qt's offscreen platform. Run: bench_sound [--games N]

#include "NullSink.h"

#include "app/Startup.h"
#include "board/Cells.h"
#include "board/GameState.h"
#include "board/Unit1.h"
#include "platform/Application.h"
#include "platform/HandlerRun.h"
#include "sound/Cues.h"
#include "sound/ShowSound.h"
#include "watch/GameWatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

namespace {

using sound::Cue;

struct Moment {
    SteadyClock::time_point at;
    Cue cue;
};

void runFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
}

// The cue's length and a pause, so that each cue begins in quiet.
int spacing(Cue cue) {
    return int(sound::Synthesize(cue).size() * 1000 / sound::CueSampleRate) + 150;
}

void tick() {
    Dispatch(Form1->Timer1->OnTimer, static_cast<TObject*>(Form1->Timer1));
    Dispatch(Form1->Timer1->OnChange, static_cast<TObject*>(Form1->Timer1));
}

// Plays the move and notes its moment when it has a cue.
void move(std::vector<Moment>& moments, const std::function<void()>& play, std::optional<Cue> cue) {
    const auto at = SteadyClock::now();
    play();
    if (cue) {
        moments.push_back({at, *cue});
        runFor(spacing(*cue));
    }
}

// A game: START, the sixteen clues, the ticks to ten seconds left, the last ten, the time-out.
void playGame(std::vector<Moment>& moments) {
    move(
        moments,
        [] {
            Form1->Timer1->SetInterval(3600 * 1000); // the benchmark ticks itself
            ChooseAssociation("1");
            Form1->SpeedButton1->Click();
        },
        Cue::GameStart);
    for (int clue = 0; clue < ClueCellCount; ++clue)
        move(
            moments, [clue] { BoardCells[std::size_t(clue)].Cell()->Click(); }, Cue::ClueOpened);
    while (TimeLeft > 11)
        tick();
    for (int left = 10; left >= 1; --left)
        move(moments, tick, Cue::Tick);
    move(moments, tick, Cue::TimeUp);
}

// Milliseconds from each moment to the first onset in the recording after it (and
// before the next moment); a cue that did not sound is counted apart and left out.
std::vector<double> delays(const char* who, const std::vector<Moment>& moments, NullSink& sink) {
    const std::vector<float> recording = sink.StopRecording();
    const std::vector<double> onsets = Onsets(recording, NullSink::Rate);
    const auto msFromStart = [&sink](SteadyClock::time_point at) {
        return std::chrono::duration<double, std::milli>(at - sink.FirstSample()).count();
    };
    std::vector<double> result;
    std::size_t unheard = 0;
    for (std::size_t i = 0; i < moments.size(); ++i) {
        const double from = msFromStart(moments[i].at) - 5;
        const double to = i + 1 < moments.size() ? msFromStart(moments[i + 1].at) - 5 : 1e12;
        const auto onset = std::find_if(onsets.begin(), onsets.end(), [&](double s) {
            return s * 1000 >= from && s * 1000 < to;
        });
        if (onset == onsets.end())
            ++unheard;
        else
            result.push_back(*onset * 1000 - msFromStart(moments[i].at));
    }
    std::printf("%s: %zu of %zu cues heard\n", who, result.size(), moments.size());
    if (unheard > 0)
        std::printf("%s: %zu cues did not sound at all\n", who, unheard);
    return result;
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size())))];
}

void startRecording(NullSink& sink) {
    sink.StartRecording();
    while (sink.Recorded() < NullSink::Rate / 5)
        runFor(10);
}

} // namespace

int main(int argc, char** argv) {
    int games = 1;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--games") && i + 1 < argc)
            games = std::max(1, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "usage: %s [--games N]\n", argv[0]);
            return 2;
        }
    }
    NullSink sink;
    if (!sink.Problem().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(sink.Problem()));
        return 1;
    }
    qputenv("PULSE_SERVER", sink.Address());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath("data")));
    TApplication application;
    QDir::setCurrent(folder.path());
    {
        // 21 records of 21 bytes: the term, then zeros.
        QFile file("pojmovi1.txt");
        file.open(QIODevice::WriteOnly);
        for (int n = 1; n <= 21; ++n)
            file.write(QByteArray("pojam ").append(QByteArray::number(n)).leftJustified(21, '\0'));
    }
    CreateForms();
    watch::GameWatch watch;
    sound::ShowSound show(watch);
    show.Prepare();
    runFor(2500); // start-up settles: the windows' first placement

    std::vector<Moment> moments;
    startRecording(sink);
    for (int game = 0; game < games; ++game)
        playGame(moments);
    runFor(300);
    const std::vector<double> game = delays("game", moments, sink);

    QProcess baseline;
    baseline.start(QStringLiteral(ZAZ_BASELINE_SOUND), QStringList());
    if (!baseline.waitForReadyRead(10000) || !baseline.readLine().startsWith("ready")) {
        std::fprintf(stderr, "the baseline did not start\n");
        return 1;
    }
    runFor(500);
    std::vector<Moment> baselineMoments;
    startRecording(sink);
    for (const Moment& moment : moments) {
        const int index = int(std::find(sound::AllCues.begin(), sound::AllCues.end(), moment.cue) -
                              sound::AllCues.begin());
        move(
            baselineMoments,
            [&] {
                baseline.write(QByteArray::number(index) + '\n');
                baseline.waitForBytesWritten();
            },
            moment.cue);
    }
    runFor(300);
    const std::vector<double> bare = delays("baseline", baselineMoments, sink);
    baseline.closeWriteChannel();
    if (!baseline.waitForFinished(2000)) {
        baseline.terminate();
        baseline.waitForFinished(5000);
    }
    if (game.empty() || bare.empty())
        return 1;

    std::printf("from a move to its cue's first sample at the null sink, %zu cues\n", game.size());
    std::printf("%-26s %10s %10s %10s\n", "", "median", "p95", "largest");
    const auto row = [](const char* name, const std::vector<double>& values) {
        std::printf("%-26s %7.1f ms %7.1f ms %7.1f ms\n", name, percentile(values, 0.5),
                    percentile(values, 0.95), percentile(values, 1.0));
    };
    row("game (ShowSound)", game);
    row("baseline (QAudioSink)", bare);
    std::printf("ratio game/baseline: median %.2f, p95 %.2f\n",
                percentile(game, 0.5) / std::max(0.1, percentile(bare, 0.5)),
                percentile(game, 0.95) / std::max(0.1, percentile(bare, 0.95)));
    std::printf("target (every cue heard, within 50 ms): %s\n",
                game.size() == moments.size() && percentile(game, 1.0) <= 50 ? "met" : "missed");
    return 0;
}
