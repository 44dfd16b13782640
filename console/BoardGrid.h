// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's twin of the board: its 21 cells and 10 team squares, laid out as on the board.
#pragma once

#include "watch/BoardSnapshot.h"

#include <QString>

#include <array>
#include <vector>

class QGridLayout;
class QPushButton;
struct TeamSquare;

namespace console {

class CellWidget;

// The names of the console's controls that stand for the board's: a cell by its index in
// the board's cells ("cell:A1", "cell:final"), a team square ("blue:A", "red:final").
QString CellControlName(int cell);
QString ControlNameOf(const TeamSquare& square);

// The board's cells and team squares in the console: columns A and C on the left, B and
// D on the right, each column cell with its team squares beside it, the final cell in
// the middle. A click acts through the board's own control, so every lock holds.
class BoardGrid {
public:
    // Lays the controls out in the grid's columns 0 to 6, rows 0 to 11; column 3 is
    // left to the caller but for the final cell (row 5) and its squares (row 6).
    explicit BoardGrid(QGridLayout* grid);

    // Shows the board as the snapshot gives it, every term in the script the board shows
    // terms in.
    void Show(const watch::BoardSnapshot& board);

    static constexpr int MiddleColumn = 3;

private:
    QPushButton* teamButton(const TeamSquare& square);

    std::array<CellWidget*, 21> cells_{};
    std::vector<QPushButton*> squares_; // in the board's order of squares
};

} // namespace console
