// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Push buttons, clicked by the mouse, by Space, or by Enter as the default button.
#pragma once

#include "platform/Control.h"

// A push button. Enter or Space on a focused button clicks it; Enter elsewhere in
// its window clicks the window's default button, if it has one.
class TButton : public TControl {
public:
    explicit TButton(const ControlSite& site);

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);
    bool Default() const { return default_; }
    void SetDefault(bool isDefault) { default_ = isDefault; }

    // Raises OnClick, as a click of the user does.
    void Click();
    TNotifyEvent OnClick;

    void SetProperty(const DescriptionProperty& property) override;
    bool AssignEvent(std::string_view event, const EventHandler& handler) override;
    bool HasEvent(std::string_view event) const override;

private:
    AnsiString caption_;
    bool default_ = false;
};

// A button that may carry a picture; ours carry captions only.
class TBitBtn : public TButton {
public:
    using TButton::TButton;
};
