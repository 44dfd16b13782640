// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The private Qt window of a form: frame, window mode and full-screen scaling.
#pragma once

#include "platform/Color.h"
#include "platform/Placement.h"
#include "platform/WindowGeometry.h"
#include "platform/WindowMode.h"

#include <QWidget>

#include <functional>

class TForm;

// What the window tells its form.
struct FormWindowEvents {
    std::function<void()> settle;                 // before any painting: controls, get ready
    std::function<void()> paint;                  // after the background is painted
    std::function<void()> activated;              // the window took the focus
    std::function<bool()> closeQuery;             // false keeps the window open
    std::function<void()> hidden;                 // hidden by the program, not by the desktop
    std::function<void(const Placement&)> placed; // the layout's placement changed
};

class FormWindow : public QWidget {
public:
    FormWindow(TForm* form, FormWindowEvents events);
    // The form whose window this is; for routing keys to it.
    TForm* Form() const { return form_; }

    void SetBackground(TColor color);

    // Changing the border style or the window state applies at once, except inside a
    // paint, where it applies right after it. Setting what the window has changes
    // nothing. bsNone with wsMaximized fills the whole screen.
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState state);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons);
    // Brings the frame and state in line with the mode asked for.
    void ApplyWindowMode();
    // Whether the window fills the whole screen, and so gets its final size only once
    // it is on the screen.
    bool FillsScreen() const { return borderStyle_ == bsNone && windowState_ == wsMaximized; }
    // Shows the window above the others, active, and sends that to the display at once,
    // so that the window manager frames it while the program goes on.
    void ShowAtOnce();

    // Filling the whole screen, the layout of the design size is scaled uniformly to
    // the largest size that fits and centred; otherwise it is drawn 1:1. Off until
    // asked for.
    void ScaleInFullScreen(int designWidth, int designHeight);

    WindowGeometry& Geometry() { return geometry_; }
    const WindowGeometry& Geometry() const { return geometry_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void place();

    TForm* form_;
    FormWindowEvents events_;
    WindowGeometry geometry_{*this};
    TColor background_ = clBtnFace;
    TBorderStyle borderStyle_ = bsSizeable;
    TWindowState windowState_ = wsNormal;
    TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    bool painting_ = false;
    bool modeChangePending_ = false;
    int designWidth_ = 0; // 0: never scaled
    int designHeight_ = 0;
    Placement placement_;
};
