// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Asks a window's size and place again until the window manager lets them hold.
#pragma once

class QWidget;

class WindowGeometry {
public:
    explicit WindowGeometry(QWidget& window) : window_(window) {}

    // Left and Top place the outer frame; the client size excludes the frame, the
    // outer size includes it. Each reads back what was asked until it holds.
    int Left() const;
    int Top() const;
    int ClientWidth() const;
    int ClientHeight() const;
    void PlaceFrame(int left, int top);
    void SizeClientWidth(int width);
    void SizeClientHeight(int height);
    void SizeOuterWidth(int width);
    void SizeOuterHeight(int height);

    // Looks at what the window has now and asks again for what does not hold yet;
    // called when the window is shown.
    void Settle() { settle(true); }

private:
    void asked();
    void settle(bool restart);

    QWidget& window_;
    // Size and place asked for and not yet seen to hold.
    bool sizePending_ = false;
    bool framePending_ = false;
    int wantedWidth_ = 0;
    int wantedHeight_ = 0;
    int wantedOuterWidth_ = 0; // 0: the client size was asked for
    int wantedOuterHeight_ = 0;
    int wantedLeft_ = 0;
    int wantedTop_ = 0;
    int checks_ = 0;
    int settledChecks_ = 0;
};
