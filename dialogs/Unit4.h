// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The association choice dialog (F6).
#pragma once

#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Label.h"

// Asks for the association number; the board reads Edit1 once it closes.
class TForm4 : public TForm {
public:
    explicit TForm4(TComponent* owner);

    TLabel* const Label1 = Find<TLabel>("Label1");
    TEdit* const Edit1 = Find<TEdit>("Edit1");
    TButton* const Button1 = Find<TButton>("Button1");

    void Button1Click(TObject* Sender);
};

extern TForm4* Form4;
