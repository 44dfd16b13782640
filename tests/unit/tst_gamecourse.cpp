// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's course: sequences of the board's states and the game's events they raise.
#include "watch/GameCourse.h"

#include <QtTest>

using watch::BoardSnapshot;
using watch::GameEvents;
using watch::GameRecord;
using watch::Phase;

namespace {

// Maps 'b' to Blue and 'r' to Red; any other letter, '-' included, gives None.
Team teamOf(QChar letter) {
    return letter == 'b' ? Team::Blue : letter == 'r' ? Team::Red : Team::None;
}

// The inverse of teamOf, with '-' for None, so records print as in the row texts.
QChar letterOf(Team team) {
    return team == Team::Blue ? 'b' : team == Team::Red ? 'r' : '-';
}

// A state of the board as "PHASE SECONDS COLUMNS FINAL [locked] [open=CELLS]
// [file=NAME]": the phase "wait", "run", "up" (the time ran out) or "won" (the final
// solution won), "run!" for a countdown stopped and started again within the change; the
// columns' winners A to D and the final's, 'b', 'r' or '-'; the clue cells opened by a
// click, by number from 1 ("open=1,5"). Cells hold "T1" to "T21".
BoardSnapshot stateOf(const QString& text, bool& restarted) {
    // Split on single spaces, so words[0] to words[3] must exist: phase, seconds, columns, final.
    const QStringList words = text.split(' ');
    BoardSnapshot board;
    const QString phase = words[0];
    // "run!" counts as Running through startsWith and also sets restarted.
    restarted = phase == "run!";
    board.phase = phase.startsWith("run") ? Phase::Running
                  : phase == "up"         ? Phase::TimeUp
                  : phase == "won"        ? Phase::WonByFinal
                                          : Phase::WaitingForStart;
    board.timeLeft = words[1].toInt();
    for (int c = 0; c < 4; ++c)
        board.columnWinners[std::size_t(c)] = teamOf(words[2][c]);
    board.finalWinner = teamOf(words[3][0]);
    board.locked = words.contains("locked");
    // Without "file=", every state names the same file, so start events say number 1.
    board.chosenFile = "pojmovi1.txt";
    for (const QString& word : words) {
        if (word.startsWith("file="))
            board.chosenFile = word.mid(5);
        if (word.startsWith("open=")) {
            // "open=1,9" marks cells 0 and 8 as opened. Cells left out are not opened.
            for (const QString& cell : word.mid(5).split(','))
                board.cells[std::size_t(cell.toInt() - 1)].look = watch::Look::Opened;
        }
    }
    // Cell i holds "T" followed by i+1, so each cell's term can be told apart in a record.
    for (std::size_t i = 0; i < board.cells.size(); ++i)
        board.cells[i].term = "T" + QString::number(i + 1);
    return board;
}

// Prints number, columns, final winner, seconds played and final solution, for example "1 brbb b
// 10 T21". The three-argument arg fills %1 to %3, and the two single arg calls fill %4 and %5.
QString recordText(const GameRecord& game) {
    QString columns;
    for (Team team : game.columns)
        columns += letterOf(team);
    return QString("%1 %2 %3 %4 %5")
        .arg(game.number, columns, QString(letterOf(game.finalWinner)))
        .arg(game.secondsPlayed)
        .arg(game.finalSolution);
}

// The events in the order the watch tells them.
QString eventsText(const GameEvents& events) {
    // Events print in a fixed order, matching the expected texts. Clue cells print from 1 and
    // columns as letters A to D.
    QStringList said;
    if (events.chosenChanged)
        said << "chosen";
    if (events.locked)
        said << (*events.locked ? "lock" : "unlock");
    if (events.started)
        said << "start " + events.started->number;
    if (events.tick)
        said << "tick " + QString::number(*events.tick);
    for (int cell : events.cluesOpened)
        said << "clue " + QString::number(cell + 1);
    for (const auto& [column, team] : events.columnsWon)
        said << QString("column %1 %2").arg(QChar('A' + column)).arg(letterOf(team));
    if (events.finalWon != Team::None)
        said << QString("final ") + letterOf(events.finalWon);
    if (events.timeUp)
        said << "time up";
    if (events.ended)
        said << "end " + recordText(*events.ended);
    if (events.corrected)
        said << "fix " + recordText(*events.corrected);
    if (events.boardChanged)
        said << "board";
    return said.join(", ");
}

} // namespace

class GameCourseTests : public QObject {
    Q_OBJECT

private slots:
    // States one after another, " / " between them; the first is where the following
    // begins. The events of each later state, " / " between them too.
    void eventsOfStates_data() {
        QTest::addColumn<QString>("states");
        QTest::addColumn<QString>("expected");
        // The first state is only the baseline. Going from waiting and locked to running gives
        // unlock and the start of game 1.
        QTest::newRow("START and a tick")
            << "wait 300 ---- - locked / run 300 ---- - / run 299 ---- -"
            << "unlock, start 1, board / tick 299, board";
        // Ten seconds played: the countdown went from 300 to 290.
        QTest::newRow("won by the final solution")
            << "run 300 ---- - / run 290 b--- - / won 290 brbb b"
            << "tick 290, column A b, board / "
               "column B r, column C b, column D b, final b, end 1 brbb b 10 T21, board";
        // Running out of time counts all 300 seconds as played.
        QTest::newRow("the time runs out")
            << "run 300 ---- - / run 1 -r-- - / up 0 -r-- -"
            << "tick 1, column B r, board / tick 0, time up, end 1 -r-- - 300 T21, board";
        // Each award after the end gives a correction carrying the whole updated record, still
        // with 5 seconds played.
        QTest::newRow("an award after the end corrects the game")
            << "run 300 ---- - / run 295 ---- - / won 295 bbbb b / won 295 bbrb b / "
               "won 295 bbrb r"
            << "tick 295, board / column A b, column B b, column C b, column D b, final b, "
               "end 1 bbbb b 5 T21, board / column C r, fix 1 bbrb b 5 T21, board / "
               "final r, fix 1 bbrb r 5 T21, board";
        // A state equal to the one before tells nothing, which shows as an empty entry between the
        // slashes.
        QTest::newRow("nothing changed, nothing told")
            << "run 300 ---- - / run 300 ---- - / won 300 bbbb b / won 300 bbbb b"
            << " / column A b, column B b, column C b, column D b, final b, "
               "end 1 bbbb b 0 T21, board / ";
        QTest::newRow("broken off: no end")
            << "run 300 ---- - / run 280 b--- - / wait 300 ---- - locked"
            << "tick 280, column A b, board / lock, board";
        // After the reset no ended game remains, so the later win is told as a new end with 0
        // seconds played, not as a correction.
        QTest::newRow("after the reset, no more corrections")
            << "run 300 ---- - / up 0 ---- - / wait 300 ---- - locked / won 300 bbbb b"
            << "tick 0, time up, end 1 ---- - 300 T21, board / lock, board / unlock, column A b, "
               "column B b, column C b, column D b, final b, end 1 bbbb b 0 T21, board";
        // "run!" makes a new start event even though the phase stays Running; 4 seconds played
        // counts from the restart at 300.
        QTest::newRow("START again within a running game starts a new one")
            << "run 300 ---- - / run 250 b--- - / run! 300 ---- - / run 296 ---- - / "
               "won 296 rrrr r"
            << "tick 250, column A b, board / start 1, board / tick 296, board / column A r, "
               "column B r, column C r, column D r, final r, end 1 rrrr r 4 T21, board";
        QTest::newRow("another association chosen")
            << "wait 300 ---- - locked / wait 300 ---- - locked file=pojmovi7.txt / "
               "run 300 ---- - file=pojmovi7.txt / won 300 -b-- b file=pojmovi7.txt"
            << "chosen, board / unlock, start 7, board / column B b, final b, "
               "end 7 -b-- b 0 T21, board";
        // Seconds played count from the first state seen (200), not from 300: 200 - 150 = 50.
        QTest::newRow("followed from the middle of a game")
            << "run 200 b--- - / run 150 b--- - / won 150 bbbb b"
            << "tick 150, board / column B b, column C b, column D b, final b, "
               "end 1 bbbb b 50 T21, board";
        // Only newly opened cells are told. Cell 1 dropping out of the open list tells nothing,
        // and a column win is told once.
        QTest::newRow("clues opened, and one reopened in a won column")
            << "run 300 ---- - / run 300 ---- - open=1,9 / run 300 ---- - open=1,9,2 / "
               "run 300 b--- - open=9 / run 300 b--- - open=9,3"
            << "clue 1, clue 9, board / clue 2, board / column A b, board / clue 3, board";
    }

    // Each state is followed one second after the last. The first state's events are dropped
    // because it only sets where the course begins.
    void eventsOfStates() {
        QFETCH(QString, states);
        QFETCH(QString, expected);
        watch::GameCourse course;
        // A fixed moment, so record times can be compared exactly.
        const QDateTime start(QDate(2026, 12, 15), QTime(20, 0));
        QStringList told;
        int second = 0;
        for (const QString& state : states.split(" / ")) {
            bool restarted = false;
            const BoardSnapshot board = stateOf(state, restarted);
            const GameEvents events = course.Follow(board, start.addSecs(second++), restarted);
            if (second > 1)
                told << eventsText(events);
        }
        QCOMPARE(told.join(" / "), expected);
    }

    // The game's record holds its moments: from START to its end.
    void recordHoldsItsMoments() {
        watch::GameCourse course;
        const QDateTime start(QDate(2026, 12, 15), QTime(20, 0));
        bool restarted = false;
        // The waiting state sets the baseline, so the next one is seen as START.
        course.Follow(stateOf("wait 300 ---- - locked", restarted), start);
        const GameEvents started = course.Follow(stateOf("run 300 ---- -", restarted), start);
        QVERIFY(started.started);
        QCOMPARE(started.started->start, start);
        const GameEvents ended =
            course.Follow(stateOf("won 210 bb-r r", restarted), start.addSecs(90));
        QVERIFY(ended.ended);
        QCOMPARE(ended.ended->start, start);
        QCOMPARE(ended.ended->end, start.addSecs(90));
        QVERIFY(!ended.ended->correction);
        // EndedGame keeps the ended record until a reset.
        QCOMPARE(course.EndedGame(), ended.ended);
        const GameEvents fixed =
            course.Follow(stateOf("won 210 bbbr r", restarted), start.addSecs(100));
        QVERIFY(fixed.corrected && fixed.corrected->correction);
        QCOMPARE(fixed.corrected->end, start.addSecs(90));
        // Going back to waiting and locked clears the ended game.
        course.Follow(stateOf("wait 300 ---- - locked", restarted), start.addSecs(120));
        QVERIFY(!course.EndedGame());
    }
};

QTEST_GUILESS_MAIN(GameCourseTests)
#include "tst_gamecourse.moc"
