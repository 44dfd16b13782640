// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Check boxes whose click comes only from the user.
#pragma once

#include "platform/Control.h"

class TCheckBox : public TControl {
public:
    explicit TCheckBox(const ControlSite& site);

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);
    bool Checked() const;
    // Changes the box without raising OnClick.
    void SetChecked(bool checked);

    // Raised when the user changes the box.
    TNotifyEvent OnClick;

    void SetProperty(const DescriptionProperty& property) override;
    bool AssignEvent(std::string_view event, const EventHandler& handler) override;
    bool HasEvent(std::string_view event) const override;

protected:
    void ApplyFont() override;

private:
    AnsiString caption_;
};
