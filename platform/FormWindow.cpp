// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The private Qt window of a form: frame, window mode and full-screen scaling.
#include "platform/FormWindow.h"

#include "platform/QtBridge.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

FormWindow::FormWindow(TForm* form, FormWindowEvents events)
    : form_(form), events_(std::move(events)) {
    setAttribute(Qt::WA_QuitOnClose, false);
}

void FormWindow::SetBackground(TColor color) {
    if (background_ != color) {
        background_ = color;
        update();
    }
}

void FormWindow::SetBorderStyle(TBorderStyle style) {
    if (borderStyle_ == style)
        return;
    borderStyle_ = style;
    ApplyWindowMode();
}

void FormWindow::SetWindowState(TWindowState state) {
    if (windowState_ == state)
        return;
    windowState_ = state;
    ApplyWindowMode();
}

void FormWindow::SetBorderIcons(TBorderIcons icons) {
    borderIcons_ = icons;
    ApplyWindowMode();
}

// Touches only what differs. Inside a paint it waits until the paint is over.
void FormWindow::ApplyWindowMode() {
    if (painting_) {
        modeChangePending_ = true;
        return;
    }
    Qt::WindowFlags flags = Qt::Window;
    if (borderStyle_ == bsNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (borderIcons_ & biSystemMenu)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (borderIcons_ & biMinimize)
            flags |= Qt::WindowMinimizeButtonHint;
        if (borderIcons_ & biMaximize)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    const Qt::WindowStates state = windowState_ == wsMinimized ? Qt::WindowMinimized
                                   : windowState_ == wsNormal  ? Qt::WindowNoState
                                   : borderStyle_ == bsNone    ? Qt::WindowFullScreen
                                                               : Qt::WindowMaximized;
    // The frame changes in place: Qt's own way of changing it hides the window and
    // shows it anew, which flickers and races the window manager.
    if (windowFlags() != flags) {
        overrideWindowFlags(flags);
        if (QWindow* window = windowHandle())
            window->setFlags(flags);
    }
    if (windowState() != state)
        setWindowState(state);
}

void FormWindow::ShowAtOnce() {
    show();
    raise();
    activateWindow();
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* display = x11 ? x11->connection() : nullptr)
        xcb_flush(display);
}

void FormWindow::ScaleInFullScreen(int designWidth, int designHeight) {
    designWidth_ = designWidth;
    designHeight_ = designHeight;
    place();
}

void FormWindow::place() {
    const Placement placement = FillsScreen() && designWidth_ > 0
                                    ? FitLayout(width(), height(), designWidth_, designHeight_)
                                    : Placement{};
    if (placement == placement_)
        return;
    placement_ = placement;
    events_.placed(placement_);
}

// The controls paint after the window, in the sizes they settle to here: a window
// that fills the screen gets its final size only after it is shown.
void FormWindow::paintEvent(QPaintEvent*) {
    events_.settle();
    {
        QPainter painter(this);
        painter.fillRect(rect(), ToQColor(background_, palette()));
    }
    painting_ = true;
    events_.paint();
    painting_ = false;
    if (modeChangePending_) {
        modeChangePending_ = false;
        QTimer::singleShot(0, this, [this] { ApplyWindowMode(); });
    }
}

void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    geometry_.Settle();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    if (!events_.closeQuery())
        event->ignore();
}

void FormWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        events_.hidden();
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        events_.activated();
    if (event->type() == QEvent::WindowStateChange) {
        const auto state = windowState();
        windowState_ = state & (Qt::WindowMaximized | Qt::WindowFullScreen) ? wsMaximized
                       : state & Qt::WindowMinimized                        ? wsMinimized
                                                                            : wsNormal;
    }
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}
