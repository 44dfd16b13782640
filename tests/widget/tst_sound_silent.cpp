// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The show's sound where there is no sound server: the game unharmed and quiet, one status line;
// and its switch (F4) and volume in the console, remembered.
#include "BoardMoves.h"
#include "Fixture.h"

#include "sound/ShowSound.h"
#include "sound/SoundSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QTest>

class SilentSoundTests : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QString home_ = QDir::currentPath();
    std::unique_ptr<sound::ShowSound> sound_;
    std::unique_ptr<console::Console> console_;

    QString status() const { return console_->findChild<QLabel*>("sound status")->text(); }

private slots:
    void initTestCase() {
        // No sound server anywhere, as on a machine without sound.
        qputenv("PULSE_SERVER", "unix:/nonexistent/zazezovovad-no-sound");
    }
    void init() {
        StartInNewFolder(dir_);
        WriteFile("pojmovi1.txt", FileOf(Terms("tiho ")));
        sound_ = std::make_unique<sound::ShowSound>(Watch());
        console_ = std::make_unique<console::Console>(Watch(), sound_.get());
        console_->Build();
    }
    void cleanup() {
        console_.reset();
        sound_.reset();
        QDir::setCurrent(home_);
    }

    // Every move of the game tests' table, sound on and no server: the board ends as
    // without sound, no window opens, and the console says so in one line.
    void gameUnharmedWithoutServer_data() {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("expected");
        for (const MoveRow& row : MoveRows)
            QTest::newRow(row.name) << QString(row.moves) << QString(row.expected);
    }
    void gameUnharmedWithoutServer() {
        QFETCH(QString, moves);
        QFETCH(QString, expected);
        sound_->Prepare();
        start("pojmovi1.txt");
        for (const QString& move : moves.split(' ')) {
            QVERIFY(Play(move, ClickOnBoard));
            QCOMPARE(QApplication::activeModalWidget(), nullptr);
        }
        QCOMPARE(board(), expected);
        QCOMPARE(status(), QString("Zvuk: nema izlaza"));
        QVERIFY2(sound_->StatusDetail().contains("nema zvucnog izlaza"),
                 qPrintable(sound_->StatusDetail()));
        QVERIFY(sound_->On()); // the quiz master's choice stays as it was
    }

    void cuesOfMoves_data() {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("cues");
        QTest::newRow("a clue once") << "A1 A1 B3"
                                     << "clue opened, clue opened";
        QTest::newRow("each team's column") << "blue:A red:D"
                                            << "column blue, column red";
        QTest::newRow("the final alone, though it gives columns") << "red:A blue:final"
                                                                  << "column red, final won";
        QTest::newRow("ticks of the last ten seconds, then the time-out")
            << "timeout"
            << "tick, tick, tick, tick, tick, tick, tick, tick, tick, tick, time up";
        QTest::newRow("a clue reopened in a won column") << "red:A A2"
                                                         << "column red, clue opened";
        QTest::newRow("an award after the time-out") << "timeout red:D"
                                                     << "tick, tick, tick, tick, "
                                                        "tick, tick, tick, tick, "
                                                        "tick, tick, time up, "
                                                        "column red";
    }
    // What each move of a running game sounds, whether or not an output can play it.
    void cuesOfMoves() {
        QFETCH(QString, moves);
        QFETCH(QString, cues);
        QStringList due;
        connect(sound_.get(), &sound::ShowSound::cueDue, this,
                [&](sound::Cue cue) { due << sound::NameOf(cue); });
        Form1->Timer1->SetInterval(3600 * 1000); // the test ticks itself
        ChooseAssociation("1");
        QTest::mouseClick(Form1->SpeedButton1->Widget(), Qt::LeftButton);
        QCOMPARE(due, QStringList{"game start"});
        due.clear();
        for (const QString& move : moves.split(' '))
            QVERIFY(Play(move, ClickOnBoard));
        QCOMPARE(due.join(", "), cues);
    }

    // F4 in the console switches the sound off and on, the volume follows its slider, and
    // both are in zvuk.ini for the next run.
    void switchAndVolumeRemembered() {
        QVERIFY(sound_->On());
        QTest::keyClick(console_.get(), Qt::Key_F4);
        QVERIFY(!sound_->On());
        QCOMPARE(status(), QString("Zvuk: iskljucen"));
        QVERIFY(!console_->findChild<QCheckBox*>("sound")->isChecked());
        QCOMPARE(sound::LoadSoundSettings(sound::SoundSettingsPath()).on, false);
        console_->findChild<QSlider*>("volume")->setValue(35);
        QCOMPARE(sound::LoadSoundSettings(sound::SoundSettingsPath()).volume, 35);

        sound::ShowSound nextRun(Watch());
        QCOMPARE(nextRun.On(), false);
        QCOMPARE(nextRun.Volume(), 35);
        QTest::keyClick(console_.get(), Qt::Key_F4);
        QVERIFY(sound_->On());
        QCOMPARE(sound::LoadSoundSettings(sound::SoundSettingsPath()).on, true);
    }
};

WIDGET_TEST_MAIN(SilentSoundTests)
#include "tst_sound_silent.moc"
