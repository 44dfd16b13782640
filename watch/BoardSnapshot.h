// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board's state as its followers read it: the quiz master's face of it and the audience's.
#pragma once

#include "board/Team.h"

#include <QColor>
#include <QString>

#include <array>

namespace watch {

enum class Phase { WaitingForStart, Running, TimeUp, WonByFinal };

// How the board shows a cell: unopened (its placeholder), opened by a click, held by a
// team, or shown in yellow when the time ran out; any other colour is Other.
enum class Look { Unopened, Opened, Blue, Red, Revealed, Other };

// The 21 terms of an association as its file gives them, or why there are none.
struct AssociationTerms {
    QString fileName;
    QString problem; // empty when the terms were read
    std::array<QString, 21> terms{};
};

// One of the 21 board cells: the term it holds at all times, the colours the board gives
// it, and what the board's cell shows now.
struct CellState {
    QString tag;  // the cell's placeholder: "A1", "C", "" for the final cell
    QString term; // as the file holds it, in Latin

    QColor background;
    QColor text;
    bool unopened = true; // the audience does not see the term yet
    bool enabled = false; // the board's cell takes clicks
    QString shown{};      // the cell's text on the board: its placeholder until it is opened,
                          // then its term in the script the terms are shown in
    Look look = Look::Unopened;
    bool operator==(const CellState&) const = default;
};

// The quiz master's face of the board: everything there is to know of it, every term
// at all times included. Only the quiz master's windows may read it.
struct BoardSnapshot {
    std::array<CellState, 21> cells{};
    std::array<Team, 4> columnWinners{}; // columns A to D
    Team finalWinner = Team::None;
    std::array<bool, 10> squaresEnabled{}; // the team squares, in the board's order
    Phase phase = Phase::WaitingForStart;
    bool locked = true;
    bool startEnabled = false;
    int timeLeft = 0;
    int duration = 0;   // the length of a game, in seconds
    QString chosenFile; // the file START loads
    bool cyrillic = false; // the terms are shown in Serbian Cyrillic (ShownTerm)
    bool operator==(const BoardSnapshot&) const = default;
};

// One board cell as the audience sees it: its text and colours on the board, nothing more.
struct AudienceCell {
    QString text;
    QColor background;
    QColor textColour;
    bool opened = false;
    Look look = Look::Unopened;
    bool operator==(const AudienceCell&) const = default;
};

// The audience's face of the board: exactly what the board shows now. An unopened
// cell carries its placeholder, never its term; this is all a view for the room reads.
struct AudienceFace {
    std::array<AudienceCell, 21> cells{};
    std::array<Team, 4> columnWinners{};
    Team finalWinner = Team::None;
    Phase phase = Phase::WaitingForStart;
    int timeLeft = 0;
    int duration = 0;
    bool cyrillic = false; // the opened cells' terms are in Serbian Cyrillic
    bool operator==(const AudienceFace&) const = default;
};

AudienceFace AudienceFaceOf(const BoardSnapshot& board);

// A term of the snapshot (Latin) as the board shows terms now.
QString TermAsShown(const BoardSnapshot& board, const QString& term);

} // namespace watch
