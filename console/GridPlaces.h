// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the console's grids put a board place: the rows and columns its board and its editor share.
#pragma once

#include "store/BoardLayout.h"

namespace console {

// The row left free under the final solution's, for what goes with the final: its team
// squares on the console's board, its box under its name in the editor.
inline constexpr int UnderFinalRow = store::FinalRow + 1;

// A board place's grid row: the board's row, one lower below the final solution.
constexpr int GridRow(const store::BoardPlace& place) {
    return place.row < UnderFinalRow ? place.row : place.row + 1;
}

// The grid column `out` columns from the middle one towards the side; a place in the
// centre is in the middle column whatever `out` is.
constexpr int GridColumn(store::Side side, int middle, int out) {
    switch (side) {
    case store::Side::Left:
        return middle - out;
    case store::Side::Right:
        return middle + out;
    case store::Side::Centre:
        break;
    }
    return middle;
}

} // namespace console
