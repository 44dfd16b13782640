// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Key presses to the previewing form first, and Enter to the right button.
#include "platform/KeyRouting.h"

#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/FormWindow.h"
#include "platform/KeyTranslation.h"

#include <QKeyEvent>

namespace {

// Enter clicks the focused button, or else the window's default button.
bool pressButtonForEnter(TForm& form) {
    TButton* target = nullptr;
    for (const auto& component : form.Components()) {
        auto* button = dynamic_cast<TButton*>(component.get());
        if (button && button->Focused())
            target = button;
    }
    for (const auto& component : form.Components()) {
        auto* button = dynamic_cast<TButton*>(component.get());
        if (!target && button && button->Default() && button->Visible())
            target = button;
    }
    if (!target)
        return false;
    target->Click();
    return true;
}

} // namespace

bool KeyRouter::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(receiver);
    return widget && route(widget, static_cast<QKeyEvent*>(event));
}

void KeyRouter::remember(QWidget* receiver, const QKeyEvent* event) {
    lastEvent_ = event;
    lastReceiver_ = receiver;
    lastKey_ = event->key();
    lastTimestamp_ = event->timestamp();
}

bool KeyRouter::travelling(QWidget* receiver, const QKeyEvent* event) const {
    return lastEvent_ == event && lastKey_ == event->key() &&
           lastTimestamp_ == event->timestamp() && lastReceiver_ &&
           lastReceiver_->parentWidget() == receiver;
}

bool KeyRouter::route(QWidget* receiver, QKeyEvent* event) {
    auto* window = dynamic_cast<FormWindow*>(receiver->window());
    if (!window)
        return false;
    const bool seen = travelling(receiver, event);
    remember(receiver, event);
    if (seen)
        return false;

    TForm& form = *window->Form();
    if (form.KeyPreview()) {
        Word key = VirtualKeyOf(event->key());
        Dispatch(form.OnKeyDown, &form, key,
                 ShiftStateOf(static_cast<unsigned>(event->modifiers().toInt())));
        // A command may have shown a window whose own keys went through here since.
        remember(receiver, event);
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return pressButtonForEnter(form);
    return false;
}
