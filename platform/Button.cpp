// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Push buttons, clicked by the mouse, by Space, or by Enter as the default button.
#include "platform/Button.h"

#include "platform/PropertyValues.h"
#include "platform/QtBridge.h"

#include <QPushButton>

// Auto-default stays off, so Qt never makes a focused button its window's default by itself. The
// Default property lives only in default_, which SetDefault stores without touching the widget.
TButton::TButton(const ControlSite& site) : TControl(site) {
    auto button = std::make_unique<QPushButton>();
    button->setAutoDefault(false);
    // The click goes through Dispatch, so an Exception thrown by OnClick reaches the error report
    // instead of unwinding into Qt's signal delivery.
    QObject::connect(button.get(), &QPushButton::clicked, [this] { Dispatch(OnClick, this); });
    AttachWidget(std::move(button));
}

void TButton::SetCaption(const AnsiString& caption) {
    caption_ = caption;
    static_cast<QPushButton*>(Widget())->setText(ToQString(caption));
}

// A disabled button ignores calls from code too, just as its disabled widget ignores the mouse.
void TButton::Click() {
    if (Enabled())
        Dispatch(OnClick, this);
}

// Caption and Default are the only names handled here; every other name goes to TControl, and from
// there an unknown one throws.
void TButton::SetProperty(const DescriptionProperty& property) {
    if (property.name == "Caption")
        SetCaption(property.String());
    else if (property.name == "Default")
        SetDefault(property.Boolean());
    else
        TControl::SetProperty(property);
}

bool TButton::AssignEvent(std::string_view event, const EventHandler& handler) {
    return AssignSlot(event, "OnClick", OnClick, handler);
}

bool TButton::HasEvent(std::string_view event) const {
    return event == "OnClick";
}
