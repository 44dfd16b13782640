// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The audience's face of the board, taken from what the board's cells show.
#include "watch/BoardSnapshot.h"

#include "cyrillic/Transliteration.h"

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
    face.cyrillic = board.cyrillic;
    return face;
}

QString TermAsShown(const BoardSnapshot& board, const QString& term) {
    if (!board.cyrillic)
        return term;
    return QString::fromStdU32String(cyrillic::ToCyrillic(term.toStdU32String()));
}

} // namespace watch
