// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exit confirmation "Kraj ?".
#pragma once

#include "platform/Button.h"
#include "platform/CheckBox.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"

// Asks "Kraj ?". The answer is the hidden CheckBox1, which the board reads after the
// window closes: checked for "DA"; "NE" and every other way of closing leave it
// unchecked.
class TForm5 : public TForm {
public:
    explicit TForm5(TComponent* owner);

    TBitBtn* const BitBtn1 = Find<TBitBtn>("BitBtn1"); // "DA"
    TBitBtn* const BitBtn2 = Find<TBitBtn>("BitBtn2"); // "NE"
    TLabel* const Label1 = Find<TLabel>("Label1");
    TImage* const Image1 = Find<TImage>("Image1");
    TCheckBox* const CheckBox1 = Find<TCheckBox>("CheckBox1");

    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
};

extern TForm5* Form5;
