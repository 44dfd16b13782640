// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Flat buttons with a vector glyph.
#pragma once

#include "platform/Control.h"

// A flat button that never takes the focus, showing a caption or a picture.
class TSpeedButton : public TControl {
public:
    explicit TSpeedButton(const ControlSite& site);

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);
    // The name of one of the program's pictures ("exit.svg"), drawn in the middle.
    void SetGlyph(const std::string& picture);

    // Raises OnClick if the button is enabled, as a click of the user does.
    void Click();
    TNotifyEvent OnClick;

    void SetProperty(const DescriptionProperty& property) override;
    bool AssignEvent(std::string_view event, const EventHandler& handler) override;
    bool HasEvent(std::string_view event) const override;

private:
    AnsiString caption_;
};
