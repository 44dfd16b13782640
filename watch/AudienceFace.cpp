// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The audience's face of the board, taken from what the board's cells show.
#include "watch/BoardSnapshot.h"

namespace watch {

AudienceFace AudienceFaceOf(const BoardSnapshot& board) {
    AudienceFace face;
    for (std::size_t i = 0; i < face.cells.size(); ++i) {
        const CellState& cell = board.cells[i];
        face.cells[i] = {cell.shown, cell.background, cell.text, !cell.unopened, cell.look};
    }
    face.columnWinners = board.columnWinners;
    face.finalWinner = board.finalWinner;
    face.phase = board.phase;
    face.timeLeft = board.timeLeft;
    face.duration = board.duration;
    return face;
}

} // namespace watch
