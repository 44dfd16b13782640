// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The association editor (F8).
#pragma once

#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Label.h"

#include <array>

// The association editor: 21 term boxes laid out like the board, written to or read
// from the association file of a number. Closing only hides it, so a half-typed
// association waits for the next showing.
class TForm2 : public TForm {
public:
    explicit TForm2(TComponent* owner);

    // Term boxes; box k holds the term of record k.
    TEdit* const Edit1 = Find<TEdit>("Edit1");
    TEdit* const Edit2 = Find<TEdit>("Edit2");
    TEdit* const Edit3 = Find<TEdit>("Edit3");
    TEdit* const Edit4 = Find<TEdit>("Edit4");
    TEdit* const Edit5 = Find<TEdit>("Edit5");
    TEdit* const Edit6 = Find<TEdit>("Edit6");
    TEdit* const Edit7 = Find<TEdit>("Edit7");
    TEdit* const Edit8 = Find<TEdit>("Edit8");
    TEdit* const Edit9 = Find<TEdit>("Edit9");
    TEdit* const Edit10 = Find<TEdit>("Edit10");
    TEdit* const Edit11 = Find<TEdit>("Edit11");
    TEdit* const Edit12 = Find<TEdit>("Edit12");
    TEdit* const Edit13 = Find<TEdit>("Edit13");
    TEdit* const Edit14 = Find<TEdit>("Edit14");
    TEdit* const Edit15 = Find<TEdit>("Edit15");
    TEdit* const Edit16 = Find<TEdit>("Edit16");
    TEdit* const Edit17 = Find<TEdit>("Edit17");
    TEdit* const Edit18 = Find<TEdit>("Edit18");
    TEdit* const Edit19 = Find<TEdit>("Edit19");
    TEdit* const Edit20 = Find<TEdit>("Edit20");
    TEdit* const Edit21 = Find<TEdit>("Edit21");
    TEdit* const Edit22 = Find<TEdit>("Edit22"); // number to write
    TEdit* const Edit25 = Find<TEdit>("Edit25"); // number to read
    // Hidden: the file name of the last write or read, and the record pad.
    TEdit* const Edit23 = Find<TEdit>("Edit23");
    TEdit* const Edit24 = Find<TEdit>("Edit24");
    TLabel* const Label1 = Find<TLabel>("Label1");
    TLabel* const Label2 = Find<TLabel>("Label2");
    TButton* const Button1 = Find<TButton>("Button1"); // write
    TButton* const Button2 = Find<TButton>("Button2"); // close
    TButton* const Button3 = Find<TButton>("Button3"); // read

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);

    std::array<TEdit*, 21> TermBoxes() const;
};

extern TForm2* Form2;

// Puts the placeholders "A1" ... "R" back into the 21 term boxes.
void ResetEditorFields();
