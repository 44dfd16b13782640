// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One-line text boxes that hold only Windows-1250 text.
#pragma once

#include "platform/Control.h"

// A single-line edit box. It refuses typed characters that have no Windows-1250
// byte, so its text is always exactly the bytes it shows. Until its form is first
// shown (or its widget is asked for) it keeps its text itself and has no widget.
class TEdit : public TControl {
public:
    explicit TEdit(const ControlSite& site);

    AnsiString Text() const;
    void SetText(const AnsiString& text);
    // The most characters the user can type; 0 is no limit. Text that the program
    // sets is kept whole.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);

    void SetProperty(const DescriptionProperty& property) override;
    void Realize() override;

private:
    int maxLength_ = 0;
    AnsiString text_; // while there is no widget
};
