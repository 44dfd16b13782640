// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Games played through the board's own handlers: START and the loader, the
// countdown and its time-out, opening clues and awarding columns and the final
// solution. The tests drive the countdown by calling the tick handler.

#include "BoardMoves.h"
#include "Fixture.h"

#include "board/GameState.h"
#include "board/Unit1.h"
#include "platform/Application.h"

#include <QByteArrayList>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <string>

namespace {

// The exact text failedOpen expects in the message box when START cannot open the chosen file.
const QByteArray openFailed = "Greska otvaranja datoteke1! Prvo odaberi asocijaciju! (F6)";

// Record k of the loaded association, as its store cell holds it.
QByteArrayList storedTerms() {
    // Record k sits in caption 32 + k, so the 21 records are read from captions 33 to 53 in order,
    // and a test can compare them as one list.
    QByteArrayList terms;
    for (int k = 1; k <= 21; ++k)
        terms << caption(32 + k);
    return terms;
}

// Plays one move on the board with the mouse, or ticks.
void play(const QString& move) {
    // QFAIL returns only from this helper, so the calling test goes on running, but it is already
    // marked failed.
    if (!Play(move, ClickOnBoard))
        QFAIL(qPrintable("no such move: " + move));
}

} // namespace

// Each test runs in a fresh temporary folder. cleanup moves back to the starting folder before
// deleting it, so the folder being removed is never the working folder.
class GameTests : public QObject {
    Q_OBJECT

    QString home_ = QDir::currentPath();
    std::unique_ptr<QTemporaryDir> dir_;

private slots:
    void init() { StartInNewFolder(dir_); }

    void cleanup() {
        QDir::setCurrent(home_);
        dir_.reset();
    }

    // Term 5 holds raw Windows-1250 bytes, and term 21 fills all 20 characters, so the load is
    // checked against a full record as well as non-ASCII bytes.
    void startLoadsTheAssociation() {
        QByteArrayList terms = Terms("pojam ");
        terms[4] = "KU\xC6"
                   "A"; // KUĆA, kept byte for byte
        terms[20] = QByteArray(20, 'R');
        WriteFile("pojmovi7.txt", FileOf(terms));
        QCOMPARE(lockState(), QString("locked"));

        start("pojmovi7.txt");

        QCOMPARE(storedTerms(), terms);
        // A successful load leaves LoadCounter at 22; failedOpen expects 0 after a failed one.
        QCOMPARE(LoadCounter, 22);
        QCOMPARE(lockState(), QString("unlocked"));
        QVERIFY(Form1->Timer1->Enabled());
        // Each dot is one closed cell, 21 in all, grouped four by four with the last one alone;
        // after a time-out every cell reads y.
        QCOMPARE(board(), QString(".... .... .... .... .... ."));
        QCOMPARE(TimeLeft, 300);
        QCOMPARE(Form1->ProgressBar1->Max(), 300);
        QCOMPARE(Form1->ProgressBar1->Position(), 0); // until the first tick
        QVERIFY(Form1->SpeedButton1->Enabled());
    }

    // Before any choice, Edit1 still holds the text "Edit1", and START opens a file of exactly
    // that name.
    void startBeforeAnyChoiceOpensEdit1() {
        WriteFile("Edit1", FileOf(Terms("prvi ")));
        QCOMPARE(Form1->Edit1->Text(), std::string("Edit1"));

        Form1->SpeedButton1Click(nullptr);

        QCOMPARE(storedTerms(), Terms("prvi "));
        QCOMPARE(lockState(), QString("unlocked"));
    }

    void failedOpen_data() {
        QTest::addColumn<QByteArray>("fileName");
        QTest::addColumn<bool>("inGame");
        QTest::newRow("no association chosen yet") << QByteArray("Edit1") << false;
        QTest::newRow("missing file during a game") << QByteArray("pojmovi2.txt") << true;
        QTest::newRow("read-only file during a game") << QByteArray("pojmovi3.txt") << true;
    }

    // The read-only row expects opening a read-only file to fail just as a missing file does.
    void failedOpen() {
        QFETCH(QByteArray, fileName);
        QFETCH(bool, inGame);
        WriteFile("pojmovi1.txt", FileOf(Terms("staro ")));
        WriteFile("pojmovi3.txt", FileOf(Terms("zakljucano ")));
        QVERIFY(QFile::setPermissions("pojmovi3.txt", QFile::ReadOwner | QFile::ReadGroup));
        // One opened cell, one awarded column and one tick leave the board and the time changed,
        // so the failed START must be seen to reset both.
        if (inGame) {
            start("pojmovi1.txt");
            play("A1");
            play("red:B");
            play("tick");
        }
        // Taken before the failed START, to show the store keeps its earlier records.
        const QByteArrayList stored = storedTerms();
        QString shown;
        // Answers the box so the test does not wait forever, and keeps its text for the
        // comparison.
        WhenModalOpens([&shown](QWidget* box) {
            shown = MessageBoxText(box);
            AcceptMessageBox(box);
        });

        start(fileName);

        QCOMPARE(shown, QString(openFailed));
        QCOMPARE(LoadCounter, 0);
        QVERIFY(!Form1->Timer1->Enabled());
        // The lock state is left as it was: still locked when no game had run, still unlocked in
        // the middle of one.
        QCOMPARE(lockState(), QString(inGame ? "unlocked" : "locked"));
        QVERIFY(Form1->SpeedButton1->Enabled());
        QCOMPARE(board(), QString(".... .... .... .... .... ."));
        QCOMPARE(TimeLeft, 300);
        QCOMPARE(storedTerms(), stored);
        if (inGame) {
            // The cells still open onto the last association that loaded.
            play("B2");
            // B2 is the sixth cell in board order (A1 to A4, then B1, B2), so it opens caption 6
            // with record 6 of the earlier file.
            QCOMPARE(caption(6), QByteArray("staro 6"));
        }
    }

    // A file that is not 441 bytes: each byte missing reads as a space, and nothing
    // of the association loaded before shows through.
    void shortOrLongFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArrayList>("expected");

        // Twenty spaces, the width of one record's text.
        const QByteArray blank(20, ' ');
        const QByteArrayList none(21, blank);
        QByteArrayList terms = Terms("novo ");
        terms[20] = "ZAVRSNO RESENJE";
        QByteArrayList cut = terms;
        cut[20] = "ZAVRSNO RE" + QByteArray(10, ' ');
        QByteArrayList shortLast = terms;
        shortLast[20] = "KRAJ";
        QByteArrayList third = none;
        third[0] = "novo 1";
        third[1] = "novo 2";
        third[2] = "ABCDEFGH" + QByteArray(12, ' ');

        QTest::newRow("empty") << QByteArray() << none;
        // The 430 bytes hold 20 whole records (20 × 21 = 420) plus the first 10 bytes of record
        // 21. Here that is "ZAVRSNO RE", and the 10 missing bytes read as spaces.
        QTest::newRow("430 bytes, last term cut") << FileOf(terms).left(430) << cut;
        // "KRAJ" ends within the first 10 bytes of record 21, so the cut takes nothing from it.
        QTest::newRow("430 bytes, last term whole") << FileOf(shortLast).left(430) << shortLast;
        // 2 × 21 + 8 = 50 bytes. The third record is "ABCDEFGH" followed by 12 spaces, and every
        // later record is blank.
        QTest::newRow("50 bytes") << FileOf(third.mid(0, 2)) + "ABCDEFGH" << third;
        // Bytes past 441 are ignored.
        QTest::newRow("longer than 441 bytes") << FileOf(terms) + "VISAK" << terms;
    }

    void shortOrLongFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArrayList, expected);
        WriteFile("pojmovi1.txt", FileOf(Terms("staro ")));
        WriteFile("pojmovi2.txt", bytes);
        // pojmovi1.txt is loaded first so the store is full, and any record the short file fails
        // to overwrite would show in the comparison.
        start("pojmovi1.txt");

        start("pojmovi2.txt");

        QCOMPARE(storedTerms(), expected);
        QCOMPARE(LoadCounter, 22);
        QCOMPARE(lockState(), QString("unlocked"));
        QVERIFY(Form1->Timer1->Enabled());
    }

    // Tick by tick down to the time-out; a game of 0 s goes below zero once.
    void countdownTicksToTheReveal_data() {
        QTest::addColumn<int>("duration");
        QTest::addColumn<QByteArray>("lastShown"); // the countdown cell at the time-out
        QTest::addColumn<int>("endsAt");
        // With 300 s, the loop ticks from 299 down to 1. The last tick brings the time to 0, and
        // the countdown cell keeps "1".
        QTest::newRow("300 s") << 300 << QByteArray("1") << 0;
        // With 1 s the loop never runs. The single tick reaches 0 while the countdown cell is
        // still empty.
        QTest::newRow("1 s") << 1 << QByteArray() << 0;
        // With 0 s the single tick takes the time to -1, which is also where the bar's position
        // ends.
        QTest::newRow("0 s") << 0 << QByteArray() << -1;
    }

    void countdownTicksToTheReveal() {
        QFETCH(int, duration);
        QFETCH(QByteArray, lastShown);
        QFETCH(int, endsAt);
        WriteFile("pojmovi1.txt", FileOf(Terms("rec ")));
        GameDuration = duration;
        start("pojmovi1.txt");
        QCOMPARE(Form1->ProgressBar1->Max(), duration);

        // Every tick before the last must leave the game running and the board closed, so an early
        // end is reported with the time left when it happened.
        for (int left = duration - 1; left > 0; --left) {
            tick();
            QCOMPARE(TimeLeft, left);
            QCOMPARE(Form1->ProgressBar1->Position(), left);
            QCOMPARE(caption(22), QByteArray::number(left));
            if (!Form1->Timer1->Enabled() || board() != ".... .... .... .... .... .")
                QFAIL(qPrintable(QString("the game ended with %1 s left").arg(left)));
        }
        tick();

        QCOMPARE(TimeLeft, endsAt);
        QCOMPARE(Form1->ProgressBar1->Position(), endsAt);
        QCOMPARE(caption(22), lastShown);
        QCOMPARE(board(), QString("yyyy yyyy yyyy yyyy yyyy y"));
        QVERIFY(!Form1->Timer1->Enabled());
        QVERIFY(!Form1->SpeedButton1->Enabled());
        QCOMPARE(lockState(), QString("unlocked"));
        // At the time-out the board canvas draws with clActiveBorder for both pen and brush.
        QCOMPARE(Form1->Canvas()->Pen()->Color(), clActiveBorder);
        QCOMPARE(Form1->Canvas()->Brush()->Color(), clActiveBorder);

        // Whatever the duration, the bar at the time-out looks empty.
        const QImage atTimeout = Form1->ProgressBar1->Widget()->grab().toImage();
        // A fresh 300 s bar at position 0 is the reference for empty, whatever the max and
        // position were at the time-out (0 and -1 for a 0 s game).
        Form1->ProgressBar1->SetMax(300);
        Form1->ProgressBar1->SetPosition(0);
        QCOMPARE(atTimeout, Form1->ProgressBar1->Widget()->grab().toImage());
    }

    // The countdown's own timer: one tick a second once START has run.
    void timerTicksEverySecond() {
        WriteFile("pojmovi1.txt", FileOf(Terms("rec ")));
        Form1->Edit1->SetText("pojmovi1.txt");
        QElapsedTimer clock;
        clock.start();

        Form1->SpeedButton1Click(nullptr);

        // The interval is 1000 ms. The test waits up to 5 s for the first tick, and the elapsed
        // check allows 10 ms below a full second.
        QCOMPARE(Form1->Timer1->Interval(), 1000u);
        QTRY_COMPARE_WITH_TIMEOUT(TimeLeft, 299, 5000);
        QVERIFY2(clock.elapsed() >= 990, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(caption(22), QByteArray("299"));
    }

    // START during a game begins it again from a fresh read of the file.
    void restartDuringGame() {
        WriteFile("pojmovi1.txt", FileOf(Terms("prva ")));
        start("pojmovi1.txt");
        // Three ticks bring the time to 297. The file is then rewritten, so only a fresh read can
        // load the second terms.
        for (const char* move : {"A1", "D4", "blue:C", "tick", "tick", "tick"})
            play(move);
        WriteFile("pojmovi1.txt", FileOf(Terms("druga ")));

        start("pojmovi1.txt");

        QCOMPARE(storedTerms(), Terms("druga "));
        QCOMPARE(board(), QString(".... .... .... .... .... ."));
        QCOMPARE(TimeLeft, 300);
        // The countdown cell is cleared again by the restart.
        QCOMPARE(caption(22), QByteArray());
        QVERIFY(Form1->Timer1->Enabled());
        QCOMPARE(lockState(), QString("unlocked"));
        // START does not reset the bar. It keeps the 297 from the earlier game until the first
        // tick writes 299.
        QCOMPARE(Form1->ProgressBar1->Position(), 297); // until the first tick
        tick();
        QCOMPARE(Form1->ProgressBar1->Position(), 299);
        QCOMPARE(caption(22), QByteArray("299"));
    }

    // Moves played with the mouse on a 300 s game, and the board they leave.
    void movesLeaveTheBoard_data() {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("running"); // the countdown
        QTest::addColumn<bool>("startEnabled");
        QTest::addColumn<int>("timeLeft");

        // Each shared MoveRows entry becomes one data row, named by its name field.
        for (const MoveRow& row : MoveRows) {
            QTest::newRow(row.name) << QString(row.moves) << QString(row.expected) << row.running
                                    << row.startEnabled << row.timeLeft;
        }
    }

    void movesLeaveTheBoard() {
        QFETCH(QString, moves);
        QFETCH(QString, expected);
        QFETCH(bool, running);
        QFETCH(bool, startEnabled);
        QFETCH(int, timeLeft);
        WriteFile("pojmovi1.txt", FileOf(Terms("pojam ")));
        start("pojmovi1.txt");

        // The moves are separated by single spaces and played in order, ticks included.
        for (const QString& move : moves.split(' '))
            play(move);

        QCOMPARE(board(), expected);
        QCOMPARE(Form1->Timer1->Enabled(), running);
        QCOMPARE(Form1->SpeedButton1->Enabled(), startEnabled);
        QCOMPARE(TimeLeft, timeLeft);
        QCOMPARE(lockState(), QString("unlocked"));
        // Odd numbers are aqua and even numbers red, so 23 is aqua and 24 is red.
        for (int n = 23; n <= 32; ++n) { // the team buttons never change
            QCOMPARE(BoardPanel(n)->Color(), n % 2 ? clAqua : clRed);
            QCOMPARE(caption(n), QByteArray());
        }
    }
};

WIDGET_TEST_MAIN(GameTests)
#include "tst_game.moc"
