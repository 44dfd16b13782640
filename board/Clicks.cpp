// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Cells.h"

#include <optional>

namespace {

struct Team {
    TColor background;
    std::optional<TColor> columnFont; // a blue column award keeps the font colour
    TColor finalFont;
};
constexpr Team Blue = {clAqua, std::nullopt, clBlack};
constexpr Team Red = {clRed, clWhite, clWhite};

void showTerm(const BoardCell& cell) {
    cell.Cell()->SetCaption(cell.Store()->Caption());
}

// Whatever the cell showed, it shows its term on the button face.
void openClue(int index) {
    const BoardCell& clue = BoardCells[index];
    showTerm(clue);
    clue.Cell()->SetColor(clBtnFace);
}

// The whole column in the team's colours, whoever held it before.
void awardColumn(const Column& column, const Team& team) {
    const BoardCell& columnCell = BoardCells[column.columnCell];
    const int end = column.firstClue + CluesPerColumn;
    if (team.columnFont) {
        columnCell.Cell()->Font()->SetColor(*team.columnFont);
        for (int i = column.firstClue; i < end; ++i)
            BoardCells[i].Cell()->Font()->SetColor(*team.columnFont);
    }
    showTerm(columnCell);
    for (int i = column.firstClue; i < end; ++i)
        showTerm(BoardCells[i]);
    for (int i = column.firstClue; i < end; ++i)
        BoardCells[i].Cell()->SetColor(team.background);
    columnCell.Cell()->SetColor(team.background);
}

void takeCell(const BoardCell& cell, const Team& team) {
    cell.Cell()->SetColor(team.background);
    cell.Cell()->Font()->SetColor(team.finalFont);
    showTerm(cell);
}

// Everything no team has won goes to the team, the final cell always; the game ends.
void awardFinal(const Team& team) {
    for (int i = 0; i < PlayedCellCount; ++i) {
        if (!IsWon(BoardCells[i].Cell()))
            takeCell(BoardCells[i], team);
    }
    takeCell(BoardCells[FinalCell], team);
    Form1->Timer1->SetEnabled(false);
    Form1->SpeedButton1->SetEnabled(false);
}

} // namespace

void TForm1::Panel1Click(TObject*) {
    openClue(0);
}
void TForm1::Panel2Click(TObject*) {
    openClue(1);
}
void TForm1::Panel3Click(TObject*) {
    openClue(2);
}
void TForm1::Panel4Click(TObject*) {
    openClue(3);
}
void TForm1::Panel5Click(TObject*) {
    openClue(4);
}
void TForm1::Panel6Click(TObject*) {
    openClue(5);
}
void TForm1::Panel7Click(TObject*) {
    openClue(6);
}
void TForm1::Panel8Click(TObject*) {
    openClue(7);
}
void TForm1::Panel9Click(TObject*) {
    openClue(8);
}
void TForm1::Panel10Click(TObject*) {
    openClue(9);
}
void TForm1::Panel11Click(TObject*) {
    openClue(10);
}
void TForm1::Panel12Click(TObject*) {
    openClue(11);
}
void TForm1::Panel13Click(TObject*) {
    openClue(12);
}
void TForm1::Panel14Click(TObject*) {
    openClue(13);
}
void TForm1::Panel15Click(TObject*) {
    openClue(14);
}
void TForm1::Panel16Click(TObject*) {
    openClue(15);
}

void TForm1::Panel23Click(TObject*) {
    awardColumn(ColumnA, Blue);
}
void TForm1::Panel24Click(TObject*) {
    awardColumn(ColumnA, Red);
}
void TForm1::Panel25Click(TObject*) {
    awardColumn(ColumnC, Blue);
}
void TForm1::Panel26Click(TObject*) {
    awardColumn(ColumnC, Red);
}
void TForm1::Panel27Click(TObject*) {
    awardColumn(ColumnB, Blue);
}
void TForm1::Panel28Click(TObject*) {
    awardColumn(ColumnB, Red);
}
void TForm1::Panel29Click(TObject*) {
    awardColumn(ColumnD, Blue);
}
void TForm1::Panel30Click(TObject*) {
    awardColumn(ColumnD, Red);
}

void TForm1::Panel31Click(TObject*) {
    awardFinal(Blue);
}
void TForm1::Panel32Click(TObject*) {
    awardFinal(Red);
}
