// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game watch: each move told once and whole, the game's events, and an audience's face
// that never holds a term the board does not show.
#include "BoardMoves.h"
#include "Fixture.h"

#include "dialogs/Unit4.h"
#include "platform/QtBridge.h"
#include "watch/GameWatch.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// The moves of a row one by one, "timeout" as the ticks it takes.
QStringList stepsOf(const QString& moves) {
    QStringList steps;
    for (const QString& move : moves.split(' ')) {
        if (move == "timeout") {
            for (int i = 0; i < TimeLeft; ++i)
                steps << "tick";
        } else {
            steps << move;
        }
    }
    return steps;
}

void moveRowsData() {
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("expected");
    for (const MoveRow& row : MoveRows)
        QTest::newRow(row.name) << QString(row.moves) << QString(row.expected);
}

// The audience's face differs from what the board shows now: the first cell that does,
// or the first text that is a term of an unopened cell. Empty when it holds no more
// than the board shows.
QString leakOf(const watch::AudienceFace& face) {
    for (int n = 1; n <= 21; ++n) {
        const QString shown = ToQString(BoardPanel(n)->Caption());
        if (face.cells[std::size_t(n - 1)].text != shown)
            return QString("cell %1 holds \"%2\", the board shows \"%3\"")
                .arg(n)
                .arg(face.cells[std::size_t(n - 1)].text, shown);
    }
    for (int n = 1; n <= 21; ++n) {
        if (BoardPanel(n)->Color() != clSilver)
            continue;
        const QString hidden = ToQString(BoardPanel(32 + n)->Caption());
        if (hidden.isEmpty())
            continue; // nothing loaded there yet
        for (const watch::AudienceCell& cell : face.cells) {
            if (cell.text == hidden)
                return QString("the hidden term \"%1\" is there").arg(hidden);
        }
    }
    return {};
}

} // namespace

class WatchTests : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QString home_ = QDir::currentPath();

private slots:
    void init() {
        StartInNewFolder(dir_);
        WriteFile("pojmovi1.txt", FileOf(Terms("tajna ")));
    }
    void cleanup() { QDir::setCurrent(home_); }

    // A move is one notification, sent once the move is whole: a listener sees the board
    // as the move leaves it, never half of it; a move that changes nothing tells nothing.
    void eachMoveToldOnceAndWhole_data() { moveRowsData(); }
    void eachMoveToldOnceAndWhole() {
        QFETCH(QString, moves);
        QFETCH(QString, expected);
        start("pojmovi1.txt");
        int told = 0;
        QString seen;
        const auto listener = connect(&Watch(), &watch::GameWatch::boardChanged, this, [&] {
            ++told;
            seen = board();
        });
        for (const QString& move : stepsOf(moves)) {
            const watch::BoardSnapshot snapshotBefore = Watch().Board();
            told = 0;
            PlayAsUser(move);
            if (snapshotBefore == Watch().Board()) {
                QCOMPARE(told, 0);
                continue;
            }
            QVERIFY2(told == 1, qPrintable(QString("%1: told %2 times").arg(move).arg(told)));
            QCOMPARE(seen, board());
        }
        disconnect(listener);
        QCOMPARE(board(), expected);
    }

    // After every move, and before the game's START, the audience's face holds exactly
    // the board's texts, and no term of a cell the board does not show; the quiz
    // master's face holds every term all the time.
    void audienceSeesOnlyWhatTheBoardShows_data() { moveRowsData(); }
    void audienceSeesOnlyWhatTheBoardShows() {
        QFETCH(QString, moves);
        watch::AudienceFace told;
        connect(&Watch(), &watch::GameWatch::audienceChanged, this,
                [&](const watch::AudienceFace& face) { told = face; });
        ChooseAssociation("1");
        QCOMPARE(leakOf(Watch().Audience()), QString());
        QCOMPARE(Watch().Board().cells[0].term, QString("tajna 1")); // START loads it
        start("pojmovi1.txt");
        for (const QString& move : stepsOf(moves)) {
            PlayAsUser(move);
            const watch::AudienceFace face = Watch().Audience();
            QVERIFY2(leakOf(face).isEmpty(), qPrintable(move + ": " + leakOf(face)));
            QCOMPARE(told, face);
            for (std::size_t i = 0; i < 21; ++i)
                QCOMPARE(Watch().Board().cells[i].term, "tajna " + QString::number(i + 1));
        }
    }

    // A game as its listeners hear it: the lock, START, each tick, a clue opened, columns
    // and the final solution won, the end with its record, an award after the end as a
    // correction, and the board reset for the next.
    void gameEventsOfAGame() {
        QStringList heard;
        const watch::GameWatch& watch = Watch();
        connect(&watch, &watch::GameWatch::lockChanged, this,
                [&](bool locked) { heard << (locked ? "lock" : "unlock"); });
        connect(&watch, &watch::GameWatch::chosenChanged, this,
                [&](const QString& file) { heard << "chosen " + file; });
        connect(&watch, &watch::GameWatch::gameStarted, this,
                [&](const watch::GameRecord& game) { heard << "start " + game.number; });
        connect(&watch, &watch::GameWatch::tick, this,
                [&](int left) { heard << "tick " + QString::number(left); });
        const auto letter = [](Team team) { return team == Team::Blue ? 'b' : 'r'; };
        connect(&watch, &watch::GameWatch::clueOpened, this, [&](int cell) {
            heard << "clue " + QString::fromLatin1(BoardCells[std::size_t(cell)].placeholder);
        });
        connect(&watch, &watch::GameWatch::columnWon, this, [&](int column, Team team) {
            heard << QString("column %1 %2")
                         .arg(ColumnLetters[std::size_t(column)])
                         .arg(letter(team));
        });
        connect(&watch, &watch::GameWatch::finalWon, this,
                [&](Team team) { heard << QString("final %1").arg(letter(team)); });
        connect(&watch, &watch::GameWatch::timeUp, this, [&] { heard << "time up"; });
        const auto record = [](const watch::GameRecord& game) {
            QString columns;
            for (Team team : game.columns)
                columns += team == Team::Blue ? 'b' : team == Team::Red ? 'r' : '-';
            return columns + ' ' + QString::number(game.secondsPlayed) + ' ' + game.finalSolution;
        };
        connect(&watch, &watch::GameWatch::gameEnded, this,
                [&](const watch::GameRecord& game) { heard << "end " + record(game); });
        connect(&watch, &watch::GameWatch::gameCorrected, this,
                [&](const watch::GameRecord& game) { heard << "fix " + record(game); });

        ChooseAssociation("1");
        ClickOnBoard(23);                        // no game yet: the board is locked
        Form1->Timer1->SetInterval(3600 * 1000); // the test ticks itself
        QTest::mouseClick(Form1->SpeedButton1->Widget(), Qt::LeftButton);
        for (const char* move : {"tick", "A1", "blue:A", "tick", "red:final", "blue:C"})
            PlayAsUser(move);
        ChooseAssociation("1");
        QCOMPARE(heard.join(" / "),
                 QString("chosen pojmovi1.txt / unlock / start 1 / tick 299 / clue A1 / "
                         "column A b / tick 298 / column B r / column C r / column D r / "
                         "final r / end brrr 2 tajna 21 / column C b / fix brbr 2 tajna 21 / "
                         "lock"));
    }

    // A modal window opened inside a move shows the board as the move left it so far, and
    // the watch has told its listeners so before the window waits for an answer.
    void modalWindowInsideAMove() {
        start("pojmovi1.txt");
        PlayAsUser("tick");
        QCOMPARE(Watch().Board().phase, watch::Phase::Running);
        watch::Phase phaseInDialog = watch::Phase::Running;
        WhenModalOpens([&](QWidget*) {
            phaseInDialog = Watch().Board().phase;
            auto* line = static_cast<QLineEdit*>(Form4->Edit1->Widget());
            line->selectAll();
            TypeText(line, "1");
            Form4->Button1->Click();
        });
        Word f6 = vkF6;
        Dispatch(Form1->OnKeyDown, static_cast<TObject*>(Form1), f6, TShiftState(0));
        QCOMPARE(phaseInDialog, watch::Phase::WaitingForStart);
        QCOMPARE(Watch().Board().locked, true);
    }
};

WIDGET_TEST_MAIN(WatchTests)
#include "tst_watch.moc"
