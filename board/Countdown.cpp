// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game: START, the loader, the countdown's ticks and the time-out reveal.
#include "board/Cells.h"
#include "board/GameState.h"
#include "platform/MessageBox.h"
#include "store/AssociationReader.h"

namespace {
// The loader's own record buffer, kept for the whole run.
store::RecordBuffer loadBuffer{};
} // namespace

// Reset comes before the load, so a failed load leaves a cleared board with the timer stopped.
// LoadAssociation then sets LoadCounter to 0, so the board is not unlocked and no countdown
// starts.
void TForm1::SpeedButton1Click(TObject*) {
    ResetBoard();
    LoadAssociation();
    if (LoadCounter == LoadedAll) {
        UnlockBoard();
        // Disabling and enabling again starts the one-second period now.
        Timer1->SetEnabled(false);
        Timer1->SetEnabled(true);
    }
}

void LoadAssociation() {
    const auto file = store::AssociationReader::Open(Form1->Edit1->Text());
    if (!file) {
        Form1->Timer1->SetEnabled(false);
        LoadCounter = 0;
        ShowMessage("Greska otvaranja datoteke1! Prvo odaberi asocijaciju! (F6)");
        return;
    }
    // One record per store cell, in BoardCells order. When the loop ends LoadCounter equals
    // LoadedAll, the value SpeedButton1Click checks.
    for (LoadCounter = 1; LoadCounter < LoadedAll; ++LoadCounter) {
        file->ReadRecord(loadBuffer);
        BoardCells[LoadCounter - 1].Store()->SetCaption(store::TermOf(loadBuffer));
    }
}

// The count drops before it shows, so the first tick after START shows GameDuration - 1. On the
// tick from 1 to 0 the bar reaches 0 and RevealBoard stops the timer, while Panel22 keeps showing
// 1.
void TForm1::Timer1Timer(TObject*) {
    --TimeLeft;
    ProgressBar1->SetPosition(TimeLeft);
    if (TimeLeft <= 0)
        RevealBoard();
    else
        Panel22->SetCaption(IntToStr(TimeLeft));
}

void RevealBoard() {
    Form1->Timer1->SetEnabled(false);
    ResetCanvasColours();
    // A column is skipped only when its column cell wears a team colour. Clues already opened on
    // the button face turn yellow too. The final cell is revealed whoever holds it.
    for (const Column& column : Columns) {
        const BoardCell& columnCell = BoardCells[column.columnCell];
        if (IsWon(columnCell.Cell()))
            continue;
        for (int i = column.firstClue; i < column.firstClue + CluesPerColumn; ++i)
            BoardCells[i].Cell()->SetColor(clYellow);
        for (int i = column.firstClue; i < column.firstClue + CluesPerColumn; ++i)
            BoardCells[i].Cell()->SetCaption(BoardCells[i].Store()->Caption());
        columnCell.Cell()->SetColor(clYellow);
        columnCell.Cell()->SetCaption(columnCell.Store()->Caption());
    }
    const BoardCell& finalCell = BoardCells[FinalCell];
    finalCell.Cell()->SetCaption(finalCell.Store()->Caption());
    finalCell.Cell()->SetColor(clYellow);
    Form1->SpeedButton1->SetEnabled(false);
}
