// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The show's sound on a null sink of the test's own: each cue at its moment, in order, and
// nothing for a move without one; with sound off, no stream opened at all.
#include "BoardMoves.h"
#include "Fixture.h"
#include "NullSink.h"

#include "platform/HandlerRun.h"
#include "platform/QtBridge.h"
#include "sound/ShowSound.h"
#include "sound/SoundSettings.h"
#include "watch/GameWatch.h"

#include <QElapsedTimer>
#include <QTest>

#include <optional>

using sound::Cue;

namespace {

// One tick as the running countdown gives it: its handler, then its change.
void timerTick() {
    Dispatch(Form1->Timer1->OnTimer, static_cast<TObject*>(Form1->Timer1));
    Dispatch(Form1->Timer1->OnChange, static_cast<TObject*>(Form1->Timer1));
}

// The game as the room hears it: a move and the cue it must give, if any.
struct HeardMove {
    const char*
        move; // a move of BoardMoves, "start" (the association chosen, then START) or "tick"
    std::optional<Cue> cue;
};

// A 300 s game: the start, clues, a clue clicked again (no cue), a column won, the ticks
// down to ten seconds left (no cue), each of the last ten, the time-out; then a second
// game whose final solution, won with three columns in one move, sounds alone.
std::vector<HeardMove> theEvening() {
    std::vector<HeardMove> moves = {{"start", Cue::GameStart},
                                    {"A1", Cue::ClueOpened},
                                    {"A1", std::nullopt},
                                    {"blue:A", Cue::ColumnBlue},
                                    {"C2", Cue::ClueOpened}};
    for (int left = 299; left > 10; --left)
        moves.push_back({"tick", std::nullopt});
    for (int left = 10; left >= 1; --left)
        moves.push_back({"tick", Cue::Tick});
    moves.push_back({"tick", Cue::TimeUp});
    moves.push_back({"start", Cue::GameStart});
    moves.push_back({"red:B", Cue::ColumnRed});
    moves.push_back({"red:final", Cue::FinalWon});
    return moves;
}

void play(const QString& move) {
    if (move == "start") {
        Form1->Timer1->SetInterval(3600 * 1000); // the test ticks itself
        ChooseAssociation("1");
        Form1->SpeedButton1Click(nullptr);
    } else if (move == "tick") {
        timerTick();
    } else {
        ClickOnBoard(PanelOfMove(move));
    }
}

// Lets the program run (and sound) for the given time: the pace of the game itself.
void pace(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QTest::qWait(1);
}

// How long a cue sounds, and a pause after it so that the next one starts in quiet.
int spacing(Cue cue) {
    return int(sound::Synthesize(cue).size() * 1000 / sound::CueSampleRate) + 150;
}

double msBetween(SteadyClock::time_point from, SteadyClock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

class SoundTests : public QObject {
    Q_OBJECT

    std::unique_ptr<NullSink> sink_;
    std::unique_ptr<QTemporaryDir> dir_;
    QString home_ = QDir::currentPath();

private slots:
    void initTestCase() {
        sink_ = std::make_unique<NullSink>();
        QVERIFY2(sink_->Problem().isEmpty(), qPrintable(sink_->Problem()));
        qputenv("PULSE_SERVER", sink_->Address());
    }
    void cleanupTestCase() { sink_.reset(); }
    void init() {
        StartInNewFolder(dir_);
        WriteFile("pojmovi1.txt", FileOf(Terms("zvuk ")));
    }
    void cleanup() { QDir::setCurrent(home_); }

    // Switched off (and remembered so), the sound opens no stream and plays nothing.
    void soundOffOpensNothing() {
        QVERIFY(sound::SaveSoundSettings(sound::SoundSettingsPath(), {false, 100}).isEmpty());
        sound::ShowSound sound(Watch());
        sound.Prepare();
        sink_->StartRecording();
        QTRY_VERIFY(sink_->Recorded() > NullSink::Rate / 10);
        for (const char* move : {"start", "A1", "blue:A", "red:final"}) {
            play(move);
            pace(300);
        }
        QCOMPARE(sink_->SinkInputs(), 0);
        const std::vector<double> onsets = Onsets(sink_->StopRecording(), NullSink::Rate);
        QCOMPARE(onsets.size(), std::size_t(0));
        QCOMPARE(sound.Status(), QString("Zvuk: iskljucen"));
    }

    // Every cue of the evening is found in the sink's recording at its move, in order, and
    // no sound begins anywhere else; once quiet, the stream is gone. A cue belongs to its
    // move when it starts within 200 ms after it, well before the next cue's move: how
    // soon it starts (50 ms at most) is bench_sound's to measure, as a test's timing on
    // shared cores or under a sanitizer says nothing.
    void eachCueAtItsMoment() {
        QVERIFY(sound::SaveSoundSettings(sound::SoundSettingsPath(), {true, 100}).isEmpty());
        sound::ShowSound sound(Watch());
        sound.Prepare();
        QCOMPARE(sound.Status(), QString("Zvuk: ukljucen, 100 %"));
        sink_->StartRecording();
        QTRY_VERIFY(sink_->Recorded() > NullSink::Rate / 5);
        std::vector<std::pair<SteadyClock::time_point, Cue>> expected;
        for (const HeardMove& move : theEvening()) {
            const auto before = SteadyClock::now();
            play(move.move);
            if (move.cue) {
                expected.emplace_back(before, *move.cue);
                if (expected.size() == 1) // the stream this test hears is the game's
                    QCOMPARE(sink_->SinkInputs(), 1);
                pace(spacing(*move.cue));
            }
        }
        const std::vector<float> recording = sink_->StopRecording();
        const SteadyClock::time_point zero = sink_->FirstSample();
        const std::vector<double> onsets = Onsets(recording, NullSink::Rate);
        QStringList late, delays;
        for (std::size_t i = 0; i < std::min(onsets.size(), expected.size()); ++i) {
            const double after = onsets[i] * 1000 - msBetween(zero, expected[i].first);
            delays << QString::number(after, 'f', 1);
            if (after < -5 || after > 200)
                late << QString("%1 (%2): %3 ms")
                            .arg(i)
                            .arg(sound::NameOf(expected[i].second))
                            .arg(after);
        }
        QStringList heard;
        for (double onset : onsets)
            heard << QString::number(onset * 1000, 'f', 1);
        QVERIFY2(late.isEmpty(), qPrintable(late.join(", ") + "; onsets (ms): " + heard.join(' ')));
        QCOMPARE(onsets.size(), expected.size());
        qInfo("each cue's onset after its move (ms): %s", qPrintable(delays.join(' ')));
        // Quiet for a while, the output holds no stream: nothing left to wake the program.
        QTRY_COMPARE_WITH_TIMEOUT(sink_->SinkInputs(), 0, sound::SoundOutput::QuietMs + 3000);
    }
};

WIDGET_TEST_MAIN(SoundTests)
#include "tst_sound.moc"
