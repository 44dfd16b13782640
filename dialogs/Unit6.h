// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help window (F1).
#pragma once

#include "platform/Form.h"
#include "platform/Label.h"

// Seven lines of help, closed with the window's close box.
class TForm6 : public TForm {
public:
    explicit TForm6(TComponent* owner);

    TLabel* const Label1 = Find<TLabel>("Label1");
    TLabel* const Label2 = Find<TLabel>("Label2");
    TLabel* const Label3 = Find<TLabel>("Label3");
    TLabel* const Label4 = Find<TLabel>("Label4");
    TLabel* const Label5 = Find<TLabel>("Label5");
    TLabel* const Label6 = Find<TLabel>("Label6");
    TLabel* const Label7 = Find<TLabel>("Label7");
};

extern TForm6* Form6;
