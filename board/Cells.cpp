// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of the board's cells and team squares.
#include "board/Cells.h"

#include <algorithm>

// Each cell's store is the panel 32 above it, from Panel1 with Panel33 up to Panel21 with Panel53.
// Columns C and D run from 4 down to 1 in panel order (Panel9 is C4). LoadAssociation fills the
// stores in this order, record n into index n - 1.
const std::array<BoardCell, 21> BoardCells = {{
    {&TForm1::Panel1, &TForm1::Panel33, "A1"},  {&TForm1::Panel2, &TForm1::Panel34, "A2"},
    {&TForm1::Panel3, &TForm1::Panel35, "A3"},  {&TForm1::Panel4, &TForm1::Panel36, "A4"},
    {&TForm1::Panel5, &TForm1::Panel37, "B1"},  {&TForm1::Panel6, &TForm1::Panel38, "B2"},
    {&TForm1::Panel7, &TForm1::Panel39, "B3"},  {&TForm1::Panel8, &TForm1::Panel40, "B4"},
    {&TForm1::Panel9, &TForm1::Panel41, "C4"},  {&TForm1::Panel10, &TForm1::Panel42, "C3"},
    {&TForm1::Panel11, &TForm1::Panel43, "C2"}, {&TForm1::Panel12, &TForm1::Panel44, "C1"},
    {&TForm1::Panel13, &TForm1::Panel45, "D4"}, {&TForm1::Panel14, &TForm1::Panel46, "D3"},
    {&TForm1::Panel15, &TForm1::Panel47, "D2"}, {&TForm1::Panel16, &TForm1::Panel48, "D1"},
    {&TForm1::Panel17, &TForm1::Panel49, "A"},  {&TForm1::Panel18, &TForm1::Panel50, "B"},
    {&TForm1::Panel19, &TForm1::Panel51, "C"},  {&TForm1::Panel20, &TForm1::Panel52, "D"},
    {&TForm1::Panel21, &TForm1::Panel53, ""},
}};

// Blue and Red alternate, and the awards run 0, 0, 2, 2, 1, 1, 3, 3, 4, 4. Entry i is the square
// whose handler is Panel 23 + i.
const std::array<TeamSquare, 10> TeamSquares = {{
    {&TForm1::Panel23, Team::Blue, 0},
    {&TForm1::Panel24, Team::Red, 0},
    {&TForm1::Panel25, Team::Blue, 2},
    {&TForm1::Panel26, Team::Red, 2},
    {&TForm1::Panel27, Team::Blue, 1},
    {&TForm1::Panel28, Team::Red, 1},
    {&TForm1::Panel29, Team::Blue, 3},
    {&TForm1::Panel30, Team::Red, 3},
    {&TForm1::Panel31, Team::Blue, FinalSolution},
    {&TForm1::Panel32, Team::Red, FinalSolution},
}};

// Each Blue or Red pair with an award from 0 to FinalSolution appears once in the table, so the
// first match is the only one.
const TeamSquare& SquareOf(Team team, int award) {
    return *std::find_if(TeamSquares.begin(), TeamSquares.end(), [&](const TeamSquare& square) {
        return square.team == team && square.award == award;
    });
}
