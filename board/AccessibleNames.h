// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers call the board's cells, team squares and other controls.
#pragma once

#include "board/Cells.h"

#include <string>

// A board cell's name by its index in BoardCells: a clue its placeholder ("A1"), a
// column cell "Resenje kolone A", the final cell "Konacno resenje".
std::string CellName(int cell);
// A team square's name: its team and what it awards ("Plavi: kolona A",
// "Crveni: konacno resenje").
std::string SquareName(const TeamSquare& square);

// Names every control of the board that shows no text of its own; a named cell then
// describes its term once it is open. Called once, as the board is created.
void NameBoardControls(TForm1& board);
