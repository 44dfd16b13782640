// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board's shell: window mode, activation, paint, the keyboard commands and the ways out.
#include "board/AccessibleNames.h"
#include "board/Cells.h"
#include "board/GameState.h"
#include "board/Unit1.h"
#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit6.h"
#include "dialogs/prekid.h"
#include "platform/Application.h"
#include "store/AssociationRecord.h"

namespace {

// Windowed: a sizeable frame at 70, 20 around a client area of the board's own
// size (1040 x 766). Full screen: no frame, the whole screen.
void applyChosenWindowMode() {
    if (Form1->CheckBox2->Checked()) {
        Form1->SetBorderStyle(bsSizeable);
        Form1->SetWindowState(wsNormal);
        Form1->SetClientHeight(Form1->DesignClientHeight());
        Form1->SetClientWidth(Form1->DesignClientWidth());
        Form1->SetTop(20);
        Form1->SetLeft(70);
    } else {
        Form1->SetBorderStyle(bsNone);
        Form1->SetWindowState(wsMaximized);
    }
}

void resetAndLock() {
    Form1->ProgressBar1->SetMax(GameDuration);
    ResetBoard();
    LockBoard();
}

// Asks "Kraj ?"; "DA" ends the program as soon as the handler returns, with nothing
// more done or drawn. Any other answer leaves the board reset and locked, with START
// disabled until F6 or F7.
void confirmExit(bool& answeredYes) {
    Form1->Timer1->SetEnabled(false);
    Form5->ShowModal();
    answeredYes = Form5->CheckBox1->Checked();
    if (answeredYes) {
        Application->Terminate();
        return;
    }
    ResetCanvasColours();
    ResetBoard();
    LockBoard();
    Form1->ProgressBar1->SetPosition(0);
    Form1->SpeedButton1->SetEnabled(false);
}

void chooseDuration() {
    const int duration = StrToInt(Form3->Edit1->Text());
    if (duration < 0)
        throw Exception("Vreme trajanja igre ne moze biti negativno");
    GameDuration = duration;
    resetAndLock();
    Form1->SpeedButton1->SetEnabled(true);
}

void chooseAssociation() {
    Form1->Edit1->SetText(store::AssociationFileName(FilePrefix, Form4->Edit1->Text()));
    resetAndLock();
    Form1->SpeedButton1->SetEnabled(true);
}

} // namespace

void TForm1::FormCreate(TObject*) {
    NameBoardControls(*this);
    // The board's cells show the association's terms, which may be shown in Cyrillic.
    for (const BoardCell& cell : BoardCells)
        (this->*cell.cell)->SetShowsTerm(true);
    Application->OnDeactivate = [this](TObject* sender) { AppDeactivate(sender); };
    Application->OnActivate = [this](TObject* sender) { AppActivate(sender); };
}

void TForm1::AppDeactivate(TObject*) {
    AppInactive = 1;
}

void TForm1::AppActivate(TObject*) {
    if (AppInactive == 1)
        AppInactive = 0;
    applyChosenWindowMode();
}

void TForm1::FormActivate(TObject*) {
    ResetBoard();
    LockBoard();
}

void TForm1::FormPaint(TObject*) {
    if (FirstPaint == 1) {
        if (AppInactive == 0) {
            ResetBoard();
            LockBoard();
            ProgressBar1->SetMax(GameDuration);
            FirstPaint = 0;
        }
    } else if (AppInactive == 0) {
        ResetCanvasColours();
    }
    // Only the style and state: a paint never moves or resizes the window.
    if (CheckBox2->Checked()) {
        SetBorderStyle(bsSizeable);
        SetWindowState(wsNormal);
    } else {
        SetBorderStyle(bsNone);
        SetWindowState(wsMaximized);
    }
}

void TForm1::CheckBox2Click(TObject*) {
    applyChosenWindowMode();
}

// Each command stops the countdown, shows its window and applies what it hands back.
void TForm1::FormKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == vkEscape) {
        bool answeredYes = false;
        confirmExit(answeredYes);
    }
    if (Key == vkF8) {
        Timer1->SetEnabled(false);
        Form2->ShowModal();
        resetAndLock();
    }
    if (Key == vkF7) {
        Timer1->SetEnabled(false);
        Form3->ShowModal();
        chooseDuration();
    }
    if (Key == vkF6) {
        Timer1->SetEnabled(false);
        Form4->ShowModal();
        chooseAssociation();
    }
    if (Key == vkF1) {
        Timer1->SetEnabled(false);
        Form6->ShowModal();
        resetAndLock();
    }
}

void ChooseAssociation(const AnsiString& number) {
    Form1->Timer1->SetEnabled(false);
    Form4->Edit1->SetText(number);
    chooseAssociation();
}

void ForgetChosenAssociation() {
    Form1->Timer1->SetEnabled(false);
    Form1->Edit1->SetText("Edit1");
    resetAndLock();
    Form1->SpeedButton1->SetEnabled(true);
}

void TForm1::FormCloseQuery(TObject*, bool& CanClose) {
    confirmExit(CanClose);
}

void TForm1::SpeedButton30Click(TObject*) {
    bool answeredYes = false;
    confirmExit(answeredYes);
}
