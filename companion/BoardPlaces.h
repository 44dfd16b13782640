// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where each record's term lies on the board, for laying a set out as the board shows it.
#pragma once

#include "store/AssociationRecord.h"

#include <array>

namespace companion {

enum class Side { Left, Right, Centre };

// The board is eleven rows: columns A and B from the top (clue 1 outermost, then the
// solution), the final solution alone in the middle row, then the solutions of C and
// D and their clues from 4 out to 1. Each clue sits one step further in than the one
// outside it; the column solutions four steps in.
struct BoardPlace {
    int row = 0;
    Side side = Side::Left;
    int step = 0;
};

inline constexpr int BoardRows = 11;
inline constexpr int FinalRecord = 20;
inline constexpr int FirstSolutionRecord = 16;

// By record, in the order of store::RecordNames.
inline constexpr std::array<BoardPlace, store::RecordCount> BoardPlaces = {{
    {0, Side::Left, 0},   {1, Side::Left, 1},  {2, Side::Left, 2},  {3, Side::Left, 3},   // A1-A4
    {0, Side::Right, 0},  {1, Side::Right, 1}, {2, Side::Right, 2}, {3, Side::Right, 3},  // B1-B4
    {7, Side::Left, 3},   {8, Side::Left, 2},  {9, Side::Left, 1},  {10, Side::Left, 0},  // C4-C1
    {7, Side::Right, 3},  {8, Side::Right, 2}, {9, Side::Right, 1}, {10, Side::Right, 0}, // D4-D1
    {4, Side::Left, 4},   {4, Side::Right, 4}, {6, Side::Left, 4},  {6, Side::Right, 4},  // A-D
    {5, Side::Centre, 0},                                                                 // R
}};

} // namespace companion
