// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening clues and awarding columns and the final solution: the board's 26 click handlers.
#include "board/Cells.h"

#include <optional>

namespace {

struct TeamColours {
    TColor background;
    std::optional<TColor> columnFont; // a blue column award keeps the font colour
    TColor finalFont;
};
// A blue column award leaves the letters in the colour they had, as the game always has.
constexpr TeamColours coloursOf(Team team) {
    const TColor text = TextColourOf(team);
    return {BackgroundOf(team), team == Team::Blue ? std::nullopt : std::optional(text), text};
}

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
void awardColumn(const Column& column, const TeamColours& team) {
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

void takeCell(const BoardCell& cell, const TeamColours& team) {
    cell.Cell()->SetColor(team.background);
    cell.Cell()->Font()->SetColor(team.finalFont);
    showTerm(cell);
}

// Everything no team has won goes to the team, the final cell always; the game ends.
void awardFinal(const TeamColours& team) {
    for (int i = 0; i < PlayedCellCount; ++i) {
        if (!IsWon(BoardCells[i].Cell()))
            takeCell(BoardCells[i], team);
    }
    takeCell(BoardCells[FinalCell], team);
    Form1->Timer1->SetEnabled(false);
    Form1->SpeedButton1->SetEnabled(false);
}

void award(const TeamSquare& square) {
    const TeamColours colours = coloursOf(square.team);
    if (square.award == FinalSolution)
        awardFinal(colours);
    else
        awardColumn(Columns[square.award], colours);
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

// Each square awards what the table of team squares says, Panel23 first.
void TForm1::Panel23Click(TObject*) {
    award(TeamSquares[0]);
}
void TForm1::Panel24Click(TObject*) {
    award(TeamSquares[1]);
}
void TForm1::Panel25Click(TObject*) {
    award(TeamSquares[2]);
}
void TForm1::Panel26Click(TObject*) {
    award(TeamSquares[3]);
}
void TForm1::Panel27Click(TObject*) {
    award(TeamSquares[4]);
}
void TForm1::Panel28Click(TObject*) {
    award(TeamSquares[5]);
}
void TForm1::Panel29Click(TObject*) {
    award(TeamSquares[6]);
}
void TForm1::Panel30Click(TObject*) {
    award(TeamSquares[7]);
}
void TForm1::Panel31Click(TObject*) {
    award(TeamSquares[8]);
}
void TForm1::Panel32Click(TObject*) {
    award(TeamSquares[9]);
}
