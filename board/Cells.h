// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board's cells and team squares as data: which store cell feeds a cell, what a cell
// shows unopened, which team and column a square awards, and who holds a cell.
#pragma once

#include "board/Team.h"
#include "board/Unit1.h"

#include <array>

// The 21 board cells in panel order, each with the store cell that feeds it and the
// placeholder it shows when unopened.
struct BoardCell {
    TPanel* const TForm1::*cell;
    TPanel* const TForm1::*store;
    const char* placeholder;

    TPanel* Cell() const { return Form1->*cell; }
    TPanel* Store() const { return Form1->*store; }
};

inline constexpr int ClueCellCount = 16;
inline constexpr int PlayedCellCount = 20; // the clue cells and the column cells
extern const std::array<BoardCell, 21> BoardCells;

inline constexpr int CluesPerColumn = 4;
// A column: its four clue cells and its column cell, as indices into BoardCells.
struct Column {
    int firstClue;
    int columnCell;
};
inline constexpr Column ColumnA = {0, 16};
inline constexpr Column ColumnB = {4, 17};
inline constexpr Column ColumnC = {8, 18};
inline constexpr Column ColumnD = {12, 19};
inline constexpr std::array<Column, 4> Columns = {ColumnA, ColumnB, ColumnC, ColumnD};
inline constexpr std::array<char, 4> ColumnLetters = {'A', 'B', 'C', 'D'};
inline constexpr int FinalCell = 20;

// A cell counts as won only when its background is exactly a team's colour.
inline bool IsWon(const TPanel* cell) {
    return TeamOf(cell->Color()) != Team::None;
}

// What a team square awards: a column (0 to 3 for A to D) or the final solution.
inline constexpr int FinalSolution = 4;

// The ten team squares, Panel23 to Panel32 in panel order. Note that the squares of
// columns B and C are not in column order on the board: Panel25 awards column C.
struct TeamSquare {
    TPanel* const TForm1::*panel;
    Team team;
    int award; // a column index, or FinalSolution

    TPanel* Panel() const { return Form1->*panel; }
};
extern const std::array<TeamSquare, 10> TeamSquares;

// The square that gives the award (0 to FinalSolution) to the team (Blue or Red).
const TeamSquare& SquareOf(Team team, int award);
