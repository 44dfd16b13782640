// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Work left for the moments the program waits, done a piece at a time.
#include "platform/IdleWork.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

void IdleWork::Add(std::function<void()> piece) {
    pieces_.push_back(std::move(piece));
    schedule();
}

void IdleWork::StartAfterFirstPaint(QWidget* window) {
    firstPainted_ = window;
    window->installEventFilter(this);
}

// The filter sees the paint before the window does: the pieces start one pass of the
// message loop later, after what that paint leaves to the loop (a change of the
// window's mode).
bool IdleWork::eventFilter(QObject* watched, QEvent* event) {
    if (watched == firstPainted_ && event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        firstPainted_ = nullptr;
        QTimer::singleShot(0, this, [this] {
            started_ = true;
            schedule();
        });
    } else if (watched == modal_ && event->type() == QEvent::Hide) {
        watched->removeEventFilter(this);
        modal_ = nullptr;
        schedule();
    }
    return false;
}

void IdleWork::schedule() {
    if (!started_ || scheduled_ || modal_ || pieces_.empty())
        return;
    scheduled_ = true;
    QTimer::singleShot(0, this, [this] { runNext(); });
}

// While a modal window is up the pieces wait: it is being opened or used, and the
// work is for windows that cannot open before it closes.
void IdleWork::runNext() {
    scheduled_ = false;
    if (pieces_.empty())
        return;
    if (QWidget* modal = QApplication::activeModalWidget()) {
        waitUntilHidden(modal);
        return;
    }
    const std::function<void()> piece = std::move(pieces_.front());
    pieces_.pop_front();
    piece();
    schedule();
}

// A modal window destroyed while shown is hidden first, so its hiding is enough.
void IdleWork::waitUntilHidden(QWidget* modal) {
    modal_ = modal;
    modal->installEventFilter(this);
}
