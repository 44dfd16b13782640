// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board as the console reads it: every cell's term and colours, the phase, the time.
#pragma once

#include "board/Team.h"

#include <QColor>
#include <QString>

#include <array>

namespace console {

enum class Phase { WaitingForStart, Running, TimeUp, WonByFinal };

// The 21 terms of an association as its file gives them, or why there are none.
struct AssociationTerms {
    QString fileName;
    QString problem; // empty when the terms were read
    std::array<QString, 21> terms{};
};

// One of the 21 board cells as the console shows it: the term it holds at all times,
// in the colours the board gives the cell now.
struct CellState {
    QString tag; // the cell's placeholder: "A1", "C", "" for the final cell
    QString term;
    QColor background;
    QColor text;
    bool unopened = true; // the audience does not see the term yet
    bool enabled = false; // the board's cell takes clicks
    bool operator==(const CellState&) const = default;
};

// Everything the console shows of the board, derived from the board's controls alone.
struct BoardSnapshot {
    std::array<CellState, 21> cells{};
    std::array<Team, 4> columnWinners{}; // columns A to D
    Team finalWinner = Team::None;
    Phase phase = Phase::WaitingForStart;
    bool locked = true;
    bool startEnabled = false;
    int timeLeft = 0;
    QString chosenFile; // the file START loads
};

// Reads the board now. While the board is locked its unopened cells show the terms
// of the chosen association (START loads that file next); otherwise the terms that
// the board loaded.
BoardSnapshot ReadBoard(const AssociationTerms& chosen);

} // namespace console
