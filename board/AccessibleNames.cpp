// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers call the board's cells, team squares and other controls.
#include "board/AccessibleNames.h"

std::string CellName(int cell) {
    if (cell == FinalCell)
        return "Konacno resenje";
    if (cell >= ClueCellCount)
        return std::string("Resenje kolone ") + ColumnLetters[cell - ClueCellCount];
    return BoardCells[cell].placeholder;
}

std::string SquareName(const TeamSquare& square) {
    const std::string award = square.award == FinalSolution
                                  ? std::string("konacno resenje")
                                  : std::string("kolona ") + ColumnLetters[square.award];
    return std::string(store::LookOf(square.team).name) + ": " + award;
}

void NameBoardControls(TForm1& board) {
    for (std::size_t i = 0; i < BoardCells.size(); ++i) {
        const std::string name = CellName(static_cast<int>(i));
        (board.*BoardCells[i].cell)->SetAccessibleName(name);
        (board.*BoardCells[i].cell)->SetPlaceholder(BoardCells[i].placeholder);
        // The hidden cells that hold the loaded association, for a reader that lists
        // hidden objects too.
        (board.*BoardCells[i].store)->SetAccessibleName("Zapis: " + name);
    }
    for (const TeamSquare& square : TeamSquares)
        (board.*square.panel)->SetAccessibleName(SquareName(square));
    board.Panel22->SetAccessibleName("Odbrojavanje");
    board.ProgressBar1->SetAccessibleName("Preostalo vreme");
    board.Image1->SetAccessibleName("Logo igre");
    // The exit button shows only a picture; its hint says what it does.
    board.SpeedButton30->SetAccessibleName(board.SpeedButton30->Hint());
}
