// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/BoardReading.h"

#include "board/Cells.h"
#include "board/GameState.h"
#include "platform/QtBridge.h"

#include <QPalette>

namespace console {

namespace {

Team teamOf(const TPanel* cell) {
    return cell->Color() == clAqua ? Team::Blue : cell->Color() == clRed ? Team::Red : Team::None;
}

Phase phaseOfBoard() {
    if (Form1->Timer1->Enabled())
        return Phase::Running;
    const TColor final = BoardCells[FinalCell].Cell()->Color();
    if (final == clAqua || final == clRed)
        return Phase::WonByFinal;
    return final == clYellow ? Phase::TimeUp : Phase::WaitingForStart;
}

} // namespace

BoardState ReadBoard(const AssociationTerms& chosen) {
    BoardState state;
    const QPalette palette;
    state.locked = !Form1->Panel1->Enabled();
    for (std::size_t i = 0; i < BoardCells.size(); ++i) {
        const BoardCell& board = BoardCells[i];
        const TPanel* cell = board.Cell();
        CellState& shown = state.cells[i];
        shown.tag = QString::fromLatin1(board.placeholder);
        shown.background = ToQColor(cell->Color(), palette);
        shown.text = ToQColor(cell->Font()->Color(), palette);
        shown.unopened = cell->Color() == clSilver;
        shown.enabled = cell->Enabled();
        if (!shown.unopened)
            shown.term = ToQString(cell->Caption());
        else if (state.locked)
            shown.term = chosen.terms[i];
        else
            shown.term = ToQString(board.Store()->Caption());
    }
    for (std::size_t c = 0; c < Columns.size(); ++c)
        state.columnWinners[c] = teamOf(BoardCells[Columns[c].columnCell].Cell());
    state.finalWinner = teamOf(BoardCells[FinalCell].Cell());
    state.phase = phaseOfBoard();
    state.startEnabled = Form1->SpeedButton1->Enabled();
    state.timeLeft = TimeLeft;
    state.chosenFile = ToQString(Form1->Edit1->Text());
    return state;
}

} // namespace console
