// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Key presses to the previewing form first, and Enter to the right button.
#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

// Installed by the application to see every key press of the program before its target.
class KeyRouter : public QObject {
protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    // True when the key was used up.
    bool route(QWidget* receiver, QKeyEvent* event);
    void remember(QWidget* receiver, const QKeyEvent* event);
    bool travelling(QWidget* receiver, const QKeyEvent* event) const;

    // The last delivery seen: a key that its target leaves unused travels on to the
    // target's parent as the same event, and the form sees it only once.
    const QEvent* lastEvent_ = nullptr;
    QPointer<QWidget> lastReceiver_;
    int lastKey_ = 0;
    quint64 lastTimestamp_ = 0;
};
