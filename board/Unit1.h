// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board window, its controls and handlers, and the board operations.
#pragma once

#include "platform/CheckBox.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/ProgressBar.h"
#include "platform/SpeedButton.h"
#include "platform/Timer.h"

// The board: 16 clue cells (Panel1 to Panel16), 4 column cells (Panel17 to
// Panel20), the final cell (Panel21), the hidden countdown cell (Panel22), 10 team
// buttons (Panel23 to Panel32) and 21 hidden store cells (Panel33 to Panel53) that
// hold the loaded association; board cell N shows the term of store cell N + 32.
// A cell's background colour is the only record of who won it. In full screen the
// whole layout scales to the screen.
class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* owner);

    TPanel* const Panel1 = Find<TPanel>("Panel1");
    TPanel* const Panel2 = Find<TPanel>("Panel2");
    TPanel* const Panel3 = Find<TPanel>("Panel3");
    TPanel* const Panel4 = Find<TPanel>("Panel4");
    TPanel* const Panel5 = Find<TPanel>("Panel5");
    TPanel* const Panel6 = Find<TPanel>("Panel6");
    TPanel* const Panel7 = Find<TPanel>("Panel7");
    TPanel* const Panel8 = Find<TPanel>("Panel8");
    TPanel* const Panel9 = Find<TPanel>("Panel9");
    TPanel* const Panel10 = Find<TPanel>("Panel10");
    TPanel* const Panel11 = Find<TPanel>("Panel11");
    TPanel* const Panel12 = Find<TPanel>("Panel12");
    TPanel* const Panel13 = Find<TPanel>("Panel13");
    TPanel* const Panel14 = Find<TPanel>("Panel14");
    TPanel* const Panel15 = Find<TPanel>("Panel15");
    TPanel* const Panel16 = Find<TPanel>("Panel16");
    TPanel* const Panel17 = Find<TPanel>("Panel17");
    TPanel* const Panel18 = Find<TPanel>("Panel18");
    TPanel* const Panel19 = Find<TPanel>("Panel19");
    TPanel* const Panel20 = Find<TPanel>("Panel20");
    TPanel* const Panel21 = Find<TPanel>("Panel21");
    TPanel* const Panel22 = Find<TPanel>("Panel22");
    TPanel* const Panel23 = Find<TPanel>("Panel23");
    TPanel* const Panel24 = Find<TPanel>("Panel24");
    TPanel* const Panel25 = Find<TPanel>("Panel25");
    TPanel* const Panel26 = Find<TPanel>("Panel26");
    TPanel* const Panel27 = Find<TPanel>("Panel27");
    TPanel* const Panel28 = Find<TPanel>("Panel28");
    TPanel* const Panel29 = Find<TPanel>("Panel29");
    TPanel* const Panel30 = Find<TPanel>("Panel30");
    TPanel* const Panel31 = Find<TPanel>("Panel31");
    TPanel* const Panel32 = Find<TPanel>("Panel32");
    TPanel* const Panel33 = Find<TPanel>("Panel33");
    TPanel* const Panel34 = Find<TPanel>("Panel34");
    TPanel* const Panel35 = Find<TPanel>("Panel35");
    TPanel* const Panel36 = Find<TPanel>("Panel36");
    TPanel* const Panel37 = Find<TPanel>("Panel37");
    TPanel* const Panel38 = Find<TPanel>("Panel38");
    TPanel* const Panel39 = Find<TPanel>("Panel39");
    TPanel* const Panel40 = Find<TPanel>("Panel40");
    TPanel* const Panel41 = Find<TPanel>("Panel41");
    TPanel* const Panel42 = Find<TPanel>("Panel42");
    TPanel* const Panel43 = Find<TPanel>("Panel43");
    TPanel* const Panel44 = Find<TPanel>("Panel44");
    TPanel* const Panel45 = Find<TPanel>("Panel45");
    TPanel* const Panel46 = Find<TPanel>("Panel46");
    TPanel* const Panel47 = Find<TPanel>("Panel47");
    TPanel* const Panel48 = Find<TPanel>("Panel48");
    TPanel* const Panel49 = Find<TPanel>("Panel49");
    TPanel* const Panel50 = Find<TPanel>("Panel50");
    TPanel* const Panel51 = Find<TPanel>("Panel51");
    TPanel* const Panel52 = Find<TPanel>("Panel52");
    TPanel* const Panel53 = Find<TPanel>("Panel53");
    TSpeedButton* const SpeedButton1 = Find<TSpeedButton>("SpeedButton1");
    TSpeedButton* const SpeedButton30 = Find<TSpeedButton>("SpeedButton30");
    TProgressBar* const ProgressBar1 = Find<TProgressBar>("ProgressBar1");
    TTimer* const Timer1 = Find<TTimer>("Timer1");
    TCheckBox* const CheckBox2 = Find<TCheckBox>("CheckBox2");
    TLabel* const Label1 = Find<TLabel>("Label1");
    TStaticText* const StaticText1 = Find<TStaticText>("StaticText1");
    TImage* const Image1 = Find<TImage>("Image1");
    // The selected association's file name; never shown.
    TEdit* const Edit1 = Find<TEdit>("Edit1");

    // A game: START and the countdown (Countdown.cpp).
    void SpeedButton1Click(TObject* Sender);
    void Timer1Timer(TObject* Sender);

    // Opening a clue (Clicks.cpp).
    void Panel1Click(TObject* Sender);
    void Panel2Click(TObject* Sender);
    void Panel3Click(TObject* Sender);
    void Panel4Click(TObject* Sender);
    void Panel5Click(TObject* Sender);
    void Panel6Click(TObject* Sender);
    void Panel7Click(TObject* Sender);
    void Panel8Click(TObject* Sender);
    void Panel9Click(TObject* Sender);
    void Panel10Click(TObject* Sender);
    void Panel11Click(TObject* Sender);
    void Panel12Click(TObject* Sender);
    void Panel13Click(TObject* Sender);
    void Panel14Click(TObject* Sender);
    void Panel15Click(TObject* Sender);
    void Panel16Click(TObject* Sender);
    // Awarding a column or the final solution (Clicks.cpp); which square awards what
    // to whom is the table TeamSquares (Cells.cpp).
    void Panel23Click(TObject* Sender);
    void Panel24Click(TObject* Sender);
    void Panel25Click(TObject* Sender);
    void Panel26Click(TObject* Sender);
    void Panel27Click(TObject* Sender);
    void Panel28Click(TObject* Sender);
    void Panel29Click(TObject* Sender);
    void Panel30Click(TObject* Sender);
    void Panel31Click(TObject* Sender);
    void Panel32Click(TObject* Sender);

    // The window's mode, activation, paint, keys and ways out (Shell.cpp).
    void FormCreate(TObject* Sender);
    void AppActivate(TObject* Sender);
    void AppDeactivate(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormPaint(TObject* Sender);
    void CheckBox2Click(TObject* Sender);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void SpeedButton30Click(TObject* Sender);
};

extern TForm1* Form1;

// Board operations, working on Form1 and the shared game state (BoardOperations.cpp,
// the loader and the reveal in Countdown.cpp, the choice in Shell.cpp).

// Every board cell back to its placeholder on silver with black text, the
// countdown stopped, TimeLeft and the progress bar's maximum set to GameDuration.
void ResetBoard();
// The cells and team buttons (Panel1 to Panel32) stop taking clicks.
void LockBoard();
void UnlockBoard();
void ResetCanvasColours();

// Reads the selected association file into the store cells; LoadCounter tells
// whether it could be opened (LoadedAll) or not (0).
void LoadAssociation();
// At the time-out: every column that no team won, and the final solution, in yellow.
void RevealBoard();

// What F6 does when its dialog is answered with this number and "Potvrdi".
void ChooseAssociation(const AnsiString& number);
// The board as a fresh start leaves it, for a new working folder: no association chosen
// (the selected name back to the form's "Edit1"), the countdown stopped, the board reset
// and locked, START enabled.
void ForgetChosenAssociation();
