// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board's arrangement by record and the teams' table: places, columns, names and colours.
#include "board/Team.h"
#include "store/BoardLayout.h"
#include "store/RecordNames.h"

#include <QtTest>

#include <algorithm>
#include <set>
#include <tuple>

using store::BoardPlace;
using store::Side;

Q_DECLARE_METATYPE(Side)
Q_DECLARE_METATYPE(Team)
Q_DECLARE_METATYPE(TColor)

namespace {

int recordNamed(std::string_view name) {
    const auto found = std::find(store::RecordNames.begin(), store::RecordNames.end(), name);
    return found == store::RecordNames.end() ? -1 : int(found - store::RecordNames.begin());
}

const BoardPlace& placeOf(std::string_view name) {
    return store::BoardPlaces[std::size_t(recordNamed(name))];
}

QString text(std::string_view view) {
    return QString::fromLatin1(view.data(), qsizetype(view.size()));
}

} // namespace

class BoardLayoutTests : public QObject {
    Q_OBJECT

private slots:
    // No two records share a place, and every place is on the board.
    void placesAreDistinct() {
        std::set<std::tuple<int, Side, int>> seen;
        for (const BoardPlace& place : store::BoardPlaces) {
            QVERIFY(place.row >= 0 && place.row < store::BoardRows);
            QVERIFY(place.step >= 0 && place.step <= 4);
            QVERIFY(seen.insert({place.row, place.side, place.step}).second);
        }
    }

    // A column's clues run from 1 outermost, a step further in and a row nearer the
    // middle each, to its solution four steps in, beside the final solution's row.
    void columnRunsInward_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<Side>("side");
        QTest::addColumn<int>("towardsFinal"); // +1 down to the final solution, -1 up
        QTest::newRow("A") << "A" << Side::Left << 1;
        QTest::newRow("B") << "B" << Side::Right << 1;
        QTest::newRow("C") << "C" << Side::Left << -1;
        QTest::newRow("D") << "D" << Side::Right << -1;
    }
    void columnRunsInward() {
        QFETCH(QString, column);
        QFETCH(Side, side);
        QFETCH(int, towardsFinal);
        const int solutionRow = store::FinalRow - towardsFinal;
        const BoardPlace& solution = placeOf(column.toStdString());
        QCOMPARE(solution.side, side);
        QCOMPARE(solution.step, 4);
        QCOMPARE(solution.row, solutionRow);
        for (int n = 1; n <= 4; ++n) {
            const std::string name = column.toStdString() + char('0' + n);
            const BoardPlace& clue = placeOf(name);
            QVERIFY2(clue.side == side, name.c_str());
            QVERIFY2(clue.step == n - 1, name.c_str());
            QVERIFY2(clue.row == solutionRow - towardsFinal * (5 - n), name.c_str());
        }
    }

    // The final solution is alone in the middle row, the only place in the centre.
    void finalAloneInTheMiddle() {
        QCOMPARE(recordNamed("R"), store::FinalRecord);
        QCOMPARE(store::FinalRow, store::BoardRows / 2);
        for (int k = 0; k < store::RecordCount; ++k) {
            const BoardPlace& place = store::BoardPlaces[std::size_t(k)];
            QCOMPARE(place.side == Side::Centre, k == store::FinalRecord);
            QCOMPARE(place.row == store::FinalRow, k == store::FinalRecord);
        }
    }

    // Each team is named as the console's keys and the journal know it, and the board
    // gives a cell of its colour to it alone.
    void teams_data() {
        QTest::addColumn<Team>("team");
        QTest::addColumn<TColor>("boardColour"); // as the board's form and handlers name it
        QTest::addColumn<TColor>("letters");
        QTest::newRow("blue") << Team::Blue << clAqua << clBlack;
        QTest::newRow("red") << Team::Red << clRed << clWhite;
    }
    void teams() {
        QFETCH(Team, team);
        QFETCH(TColor, boardColour);
        QFETCH(TColor, letters);
        const store::TeamLook& look = store::LookOf(team);
        QCOMPARE(BackgroundOf(team), boardColour);
        QCOMPARE(TextColourOf(team), letters);
        QCOMPARE(TeamOf(boardColour), team);
        // "Plavi" for the journal's "plavi" and the console's P.
        QCOMPARE(text(look.word), text(look.name).toLower());
        QCOMPARE(QChar(look.letter), text(look.name).front());
        const Team other = team == Team::Blue ? Team::Red : Team::Blue;
        QVERIFY(look.letter != store::LookOf(other).letter);
        QVERIFY(look.background != store::LookOf(other).background);
    }

    // Nobody has no name and no colour of a team.
    void nobody() {
        const store::TeamLook& look = store::LookOf(Team::None);
        QVERIFY(look.name.empty() && look.word.empty() && look.letter == 0);
        QCOMPARE(TeamOf(BackgroundOf(Team::None)), Team::None);
    }
};

QTEST_APPLESS_MAIN(BoardLayoutTests)
#include "tst_boardlayout.moc"
