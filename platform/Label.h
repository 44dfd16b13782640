// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Static text, sized to its caption when asked.
#pragma once

#include "platform/Control.h"

// A line of text. With AutoSize (the default) its width follows its text.
class TLabel : public TControl {
public:
    explicit TLabel(const ControlSite& site);

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    void SetProperty(const DescriptionProperty& property) override;
    // Fits an auto-sized label to its text, if a change since left that undone.
    void SettleSize() override;

protected:
    void ApplyFont() override;

private:
    void fitToText();

    AnsiString caption_;
    bool autoSize_ = true;
    bool fitPending_ = false;
};

// A label drawn the same way; it differs only in the description's class name.
class TStaticText : public TLabel {
public:
    using TLabel::TLabel;
};
