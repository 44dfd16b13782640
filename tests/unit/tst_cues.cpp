// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cues as drawn (length, level, matched loudness, clean ends) and the mixer that sums them.
#include "sound/Cues.h"
#include "sound/Loudness.h"
#include "sound/Mixer.h"

#include <QTest>

#include <cmath>

using namespace sound;

Q_DECLARE_METATYPE(sound::Cue)

namespace {

double decibels(double ratio) {
    return 20 * std::log10(ratio);
}

double milliseconds(std::size_t samples) {
    return 1000.0 * double(samples) / CueSampleRate;
}

std::shared_ptr<const Samples> constant(float level, std::size_t count) {
    return std::make_shared<const Samples>(count, level);
}

} // namespace

class CueTests : public QObject {
    Q_OBJECT

private slots:
    void eachCue_data() {
        QTest::addColumn<Cue>("cue");
        QTest::addColumn<int>("shortestMs");
        QTest::addColumn<int>("longestMs");
        // A tick fits well inside its second; no cue outlasts a few moves of the game.
        QTest::newRow("game start") << Cue::GameStart << 300 << 900;
        QTest::newRow("clue opened") << Cue::ClueOpened << 60 << 300;
        QTest::newRow("column blue") << Cue::ColumnBlue << 200 << 700;
        QTest::newRow("column red") << Cue::ColumnRed << 200 << 700;
        QTest::newRow("final won") << Cue::FinalWon << 600 << 2000;
        QTest::newRow("tick") << Cue::Tick << 30 << 150;
        QTest::newRow("time up") << Cue::TimeUp << 400 << 1500;
    }
    // Its length, a peak that leaves room for a second cue, the loudness all cues share,
    // sound from its first milliseconds and silence at its end (no click).
    void eachCue() {
        QFETCH(Cue, cue);
        QFETCH(int, shortestMs);
        QFETCH(int, longestMs);
        const Samples samples = Synthesize(cue);
        const double length = milliseconds(samples.size());
        QVERIFY2(length >= shortestMs && length <= longestMs, qPrintable(QString::number(length)));
        QVERIFY2(Peak(samples) <= 0.5, qPrintable(QString::number(Peak(samples))));
        const double offBy = decibels(LoudestWindowRms(samples, CueSampleRate) / TargetLoudness);
        QVERIFY2(std::abs(offBy) < 0.5, qPrintable(QString("%1 dB off").arg(offBy)));
        std::size_t onset = 0;
        while (onset < samples.size() && std::abs(samples[onset]) < 0.05f)
            ++onset;
        QVERIFY2(milliseconds(onset) <= 3,
                 qPrintable(QString("onset at %1 ms").arg(milliseconds(onset))));
        const Samples last(samples.end() - CueSampleRate / 1000, samples.end());
        QVERIFY2(Peak(last) < 0.01, qPrintable(QString::number(Peak(last))));
    }

    // The cues a room must tell apart are not the same sound.
    void teamsAndMomentsSoundApart() {
        for (Cue a : AllCues) {
            for (Cue b : AllCues) {
                if (a != b)
                    QVERIFY2(Synthesize(a) != Synthesize(b), NameOf(a));
            }
        }
    }

    void mixing_data() {
        QTest::addColumn<float>("first");
        QTest::addColumn<float>("second"); // 0: no second cue
        QTest::addColumn<double>("volume");
        QTest::addColumn<int>("expected"); // the mixed sample where both sound
        QTest::newRow("one cue") << 0.25f << 0.0f << 1.0 << 8192;
        QTest::newRow("two cues sum") << 0.25f << -0.125f << 1.0 << 4096;
        QTest::newRow("volume scales the sum") << 0.25f << 0.25f << 0.5 << 8192;
        QTest::newRow("clipped high, not wrapped") << 0.75f << 0.5f << 1.0 << 32767;
        QTest::newRow("clipped low, not wrapped") << -0.75f << -0.5f << 1.0 << -32767;
        QTest::newRow("silent at volume 0") << 0.5f << 0.5f << 0.0 << 0;
    }
    // Overlapping cues sum sample by sample, scaled by the volume and held within 16 bits;
    // a cue started later begins at the next sample mixed; a finished cue leaves silence.
    void mixing() {
        QFETCH(float, first);
        QFETCH(float, second);
        QFETCH(double, volume);
        QFETCH(int, expected);
        Mixer mixer;
        mixer.SetVolume(volume);
        QVERIFY(!mixer.Playing());
        mixer.Start(constant(first, 100));
        const std::vector<std::int16_t> alone = mixer.Mix(40);
        QCOMPARE(alone[39],
                 std::int16_t(std::lround(std::clamp(first * volume, -1.0, 1.0) * 32767)));
        if (second != 0)
            mixer.Start(constant(second, 30));
        const std::vector<std::int16_t> both = mixer.Mix(30);
        QCOMPARE(int(both.front()), second != 0 ? expected : int(alone[39]));
        QCOMPARE(int(both.back()), second != 0 ? expected : int(alone[39]));
        const std::vector<std::int16_t> rest = mixer.Mix(40); // the first cue's last 30
        QCOMPARE(rest[29], alone[39]);
        QCOMPARE(rest[30], std::int16_t(0));
        QVERIFY(!mixer.Playing());
    }
};

QTEST_APPLESS_MAIN(CueTests)
#include "tst_cues.moc"
