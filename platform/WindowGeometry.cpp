// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Asks a window's size and place again until the window manager lets them hold.
#include "platform/WindowGeometry.h"

#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>

namespace {

// Until the real frame is known, an outer size is taken as a client size inside the
// frame that a window manager typically adds.
constexpr int typicalFrameWidth = 8;
constexpr int typicalFrameHeight = 30;

// How often, and for how long at most, a shown window is looked at again.
constexpr std::chrono::milliseconds checkInterval{25};
constexpr int maxChecks = 80; // two seconds
// Looks in a row that must find everything in place before it counts as held.
constexpr int checksToHold = 2;

} // namespace

int WindowGeometry::Left() const {
    return framePending_ ? wantedLeft_ : window_.frameGeometry().x();
}
int WindowGeometry::Top() const {
    return framePending_ ? wantedTop_ : window_.frameGeometry().y();
}
int WindowGeometry::ClientWidth() const {
    return sizePending_ ? wantedWidth_ : window_.width();
}
int WindowGeometry::ClientHeight() const {
    return sizePending_ ? wantedHeight_ : window_.height();
}

void WindowGeometry::PlaceFrame(int left, int top) {
    wantedLeft_ = left;
    wantedTop_ = top;
    framePending_ = true;
    settle(true);
}

void WindowGeometry::SizeClientWidth(int width) {
    wantedHeight_ = ClientHeight();
    wantedWidth_ = width;
    wantedOuterWidth_ = 0;
    asked();
}

void WindowGeometry::SizeClientHeight(int height) {
    wantedWidth_ = ClientWidth();
    wantedHeight_ = height;
    wantedOuterHeight_ = 0;
    asked();
}

void WindowGeometry::SizeOuterWidth(int width) {
    wantedHeight_ = ClientHeight();
    wantedWidth_ = std::max(1, width - typicalFrameWidth);
    wantedOuterWidth_ = width;
    asked();
}

void WindowGeometry::SizeOuterHeight(int height) {
    wantedWidth_ = ClientWidth();
    wantedHeight_ = std::max(1, height - typicalFrameHeight);
    wantedOuterHeight_ = height;
    asked();
}

void WindowGeometry::asked() {
    sizePending_ = true;
    settle(true);
}

// A window that is not shown yet takes its size and place when it appears. A shown
// one may be between states (leaving full screen, getting its frame), and the window
// manager then answers late and may undo what was asked before it finished; so the
// size and place are asked for again until they hold, for two seconds at most. Qt
// places a frame right only once it knows the frame's size, and an outer size
// becomes a client size only then.
void WindowGeometry::settle(bool restart) {
    if (!sizePending_ && !framePending_)
        return;
    if (restart)
        checks_ = 0;
    if (!window_.isVisible()) {
        if (sizePending_)
            window_.resize(wantedWidth_, wantedHeight_);
        if (framePending_)
            window_.move(wantedLeft_, wantedTop_);
        return; // looked at again when shown
    }
    const bool normal = !(window_.windowState() &
                          (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    const QRect frame = window_.frameGeometry();
    const bool frameless = window_.windowFlags() & Qt::FramelessWindowHint;
    const bool framed = frameless || frame != window_.geometry();
    if (normal && framed) {
        if (wantedOuterWidth_ > 0)
            wantedWidth_ = std::max(1, wantedOuterWidth_ - (frame.width() - window_.width()));
        if (wantedOuterHeight_ > 0)
            wantedHeight_ = std::max(1, wantedOuterHeight_ - (frame.height() - window_.height()));
        const bool sized = !sizePending_ || window_.size() == QSize(wantedWidth_, wantedHeight_);
        const bool placed = !framePending_ || frame.topLeft() == QPoint(wantedLeft_, wantedTop_);
        if (sized && placed && ++settledChecks_ >= checksToHold) {
            sizePending_ = false;
            framePending_ = false;
            return;
        }
        if (!sized || !placed) {
            settledChecks_ = 0;
            if (!sized)
                window_.resize(wantedWidth_, wantedHeight_);
            if (!placed)
                window_.move(wantedLeft_, wantedTop_);
        }
    }
    if (checks_++ < maxChecks) {
        QTimer::singleShot(checkInterval, &window_, [this] { settle(false); });
    } else {
        sizePending_ = false;
        framePending_ = false;
    }
}
