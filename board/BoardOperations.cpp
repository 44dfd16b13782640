// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board operations: reset, lock, unlock and the canvas colours.
#include "board/Cells.h"
#include "board/GameState.h"

#include <vector>

namespace {

// The cells and team buttons that lock and unlock together, in panel order.
std::vector<TPanel*> lockablePanels() {
    // Panel1 to Panel32: the 21 board cells, the countdown panel Panel22 and the ten team squares.
    // The store cells Panel33 to Panel53 never lock. A new vector is built on each call.
    return {Form1->Panel1,  Form1->Panel2,  Form1->Panel3,  Form1->Panel4,  Form1->Panel5,
            Form1->Panel6,  Form1->Panel7,  Form1->Panel8,  Form1->Panel9,  Form1->Panel10,
            Form1->Panel11, Form1->Panel12, Form1->Panel13, Form1->Panel14, Form1->Panel15,
            Form1->Panel16, Form1->Panel17, Form1->Panel18, Form1->Panel19, Form1->Panel20,
            Form1->Panel21, Form1->Panel22, Form1->Panel23, Form1->Panel24, Form1->Panel25,
            Form1->Panel26, Form1->Panel27, Form1->Panel28, Form1->Panel29, Form1->Panel30,
            Form1->Panel31, Form1->Panel32};
}

} // namespace

// Every cell goes back to black letters, its placeholder and silver, so the final cell, whose
// placeholder is empty, shows nothing. The countdown panel is emptied too.
void ResetBoard() {
    for (const auto& cell : BoardCells)
        cell.Cell()->Font()->SetColor(clBlack);
    for (const auto& cell : BoardCells)
        cell.Cell()->SetCaption(cell.placeholder);
    Form1->Panel22->SetCaption("");
    for (const auto& cell : BoardCells)
        cell.Cell()->SetColor(clSilver);
    TimeLeft = GameDuration;
    // The timer stays stopped until SpeedButton1Click has loaded every record. The bar's maximum
    // equals the starting TimeLeft, so each tick moves it one step.
    Form1->Timer1->SetEnabled(false);
    Form1->ProgressBar1->SetMax(GameDuration);
}

void LockBoard() {
    for (TPanel* panel : lockablePanels())
        panel->SetEnabled(false);
}

void UnlockBoard() {
    for (TPanel* panel : lockablePanels())
        panel->SetEnabled(true);
}

void ResetCanvasColours() {
    Form1->Canvas()->Pen()->SetColor(clActiveBorder);
    Form1->Canvas()->Brush()->SetColor(clActiveBorder);
}
