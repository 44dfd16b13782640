// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board window made from its description, its handlers bound by name.
#include "board/Unit1.h"

// Starts null; the shell's helpers and the board operations reach the board only through this
// pointer, so it must hold the created window before any of them runs.
TForm1* Form1 = nullptr;

// The base class builds the window from its description first, so by the time the member
// initialisers run, each Find looks up a control that already exists.
TForm1::TForm1(TComponent* owner) : TForm(owner, u8"Unit1.form") {
    // Pairs each handler name with the member that runs it; Panel17 to Panel22 and the store cells
    // Panel33 to Panel53 have no click handler in this table.
    BindHandlers<TForm1>({
        {"SpeedButton1Click", &TForm1::SpeedButton1Click},
        {"Timer1Timer", &TForm1::Timer1Timer},
        {"Panel1Click", &TForm1::Panel1Click},
        {"Panel2Click", &TForm1::Panel2Click},
        {"Panel3Click", &TForm1::Panel3Click},
        {"Panel4Click", &TForm1::Panel4Click},
        {"Panel5Click", &TForm1::Panel5Click},
        {"Panel6Click", &TForm1::Panel6Click},
        {"Panel7Click", &TForm1::Panel7Click},
        {"Panel8Click", &TForm1::Panel8Click},
        {"Panel9Click", &TForm1::Panel9Click},
        {"Panel10Click", &TForm1::Panel10Click},
        {"Panel11Click", &TForm1::Panel11Click},
        {"Panel12Click", &TForm1::Panel12Click},
        {"Panel13Click", &TForm1::Panel13Click},
        {"Panel14Click", &TForm1::Panel14Click},
        {"Panel15Click", &TForm1::Panel15Click},
        {"Panel16Click", &TForm1::Panel16Click},
        {"Panel23Click", &TForm1::Panel23Click},
        {"Panel24Click", &TForm1::Panel24Click},
        {"Panel25Click", &TForm1::Panel25Click},
        {"Panel26Click", &TForm1::Panel26Click},
        {"Panel27Click", &TForm1::Panel27Click},
        {"Panel28Click", &TForm1::Panel28Click},
        {"Panel29Click", &TForm1::Panel29Click},
        {"Panel30Click", &TForm1::Panel30Click},
        {"Panel31Click", &TForm1::Panel31Click},
        {"Panel32Click", &TForm1::Panel32Click},
        {"FormCreate", &TForm1::FormCreate},
        {"FormActivate", &TForm1::FormActivate},
        {"FormPaint", &TForm1::FormPaint},
        {"CheckBox2Click", &TForm1::CheckBox2Click},
        {"FormKeyDown", &TForm1::FormKeyDown},
        {"FormCloseQuery", &TForm1::FormCloseQuery},
        {"SpeedButton30Click", &TForm1::SpeedButton30Click},
    });
    // Runs last, once every control has been found and every handler bound.
    ScaleInFullScreen();
}
