// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board as the console reads it: every cell's term and colours, the phase, the time.
#include "console/BoardReading.h"

#include "board/Cells.h"
#include "board/GameState.h"
#include "platform/QtBridge.h"

#include <QPalette>

namespace console {

namespace {

// The phase comes from the board's controls alone: Running while Timer1 is enabled, otherwise
// decided by the final cell.
Phase phaseOfBoard() {
    if (Form1->Timer1->Enabled())
        return Phase::Running;
    const TPanel* final = BoardCells[FinalCell].Cell();
    if (IsWon(final))
        return Phase::WonByFinal;
    // A final cell that is not won but yellow means time ran out; any other colour means no game
    // has started.
    return final->Color() == clYellow ? Phase::TimeUp : Phase::WaitingForStart;
}

} // namespace

BoardSnapshot ReadBoard(const AssociationTerms& chosen) {
    BoardSnapshot state;
    const QPalette palette;
    // Read before the cells, because each unopened cell's term depends on it.
    state.locked = !Form1->Panel1->Enabled();
    for (std::size_t i = 0; i < BoardCells.size(); ++i) {
        const BoardCell& board = BoardCells[i];
        const TPanel* cell = board.Cell();
        CellState& shown = state.cells[i];
        shown.tag = QString::fromLatin1(board.placeholder);
        shown.background = ToQColor(cell->Color(), palette);
        shown.text = ToQColor(cell->Font()->Color(), palette);
        // A silver cell counts as unopened, whatever its caption holds.
        shown.unopened = cell->Color() == clSilver;
        shown.enabled = cell->Enabled();
        // Opened cells show their caption, locked unopened ones the chosen file's term at the same
        // index, and other unopened ones the caption of their stored term.
        if (!shown.unopened)
            shown.term = ToQString(cell->Caption());
        else if (state.locked)
            shown.term = chosen.terms[i];
        else
            shown.term = ToQString(board.Store()->Caption());
    }
    // A column's winner is read from the colour of its column cell.
    for (std::size_t c = 0; c < Columns.size(); ++c)
        state.columnWinners[c] = TeamOf(BoardCells[Columns[c].columnCell].Cell()->Color());
    state.finalWinner = TeamOf(BoardCells[FinalCell].Cell()->Color());
    state.phase = phaseOfBoard();
    state.startEnabled = Form1->SpeedButton1->Enabled();
    state.timeLeft = TimeLeft;
    state.chosenFile = ToQString(Form1->Edit1->Text());
    return state;
}

} // namespace console
