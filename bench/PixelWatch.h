// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the user sees: a pixel of the screen read back from the X server, and keys typed.
#pragma once

#include "Launch.h"

#include <optional>
#include <string>
#include <utility>

struct xcb_connection_t;

// A screen position and the colour the watched window paints there.
struct Pixel {
    int x = 0;
    int y = 0;
    unsigned red = 0, green = 0, blue = 0;
};

// A connection to the X server that reads pixels of the root window, that is what the
// screen shows once every window has drawn, and types keys as the keyboard would (XTest).
class PixelWatch {
public:
    explicit PixelWatch(const std::string& display);
    ~PixelWatch();
    PixelWatch(const PixelWatch&) = delete;
    PixelWatch& operator=(const PixelWatch&) = delete;

    // Whether the screen shows the pixel's colour at its position now.
    bool Shows(const Pixel& pixel);
    // Polls the screen every half millisecond until it shows the pixel (or, with
    // shown false, until it no longer does): the moment it was first seen, or nothing
    // once the timeout has passed or the launch, when given, has ended.
    std::optional<BenchClock::time_point> WaitFor(const Pixel& pixel, double timeoutMs,
                                                  Launch* launch = nullptr, bool shown = true);
    // Polls until the window manager has made a window of the process the active one
    // (_NET_ACTIVE_WINDOW, _NET_WM_PID), so that typed keys reach it; false after the
    // timeout.
    bool WaitUntilActive(int pid, double timeoutMs);
    // Presses and releases the key of an X keysym (XK_F1, XK_Escape) and returns the
    // moment the server has taken both.
    BenchClock::time_point TypeKey(unsigned keysym);
    // Clicks the left button at a screen position and returns the moment the server has
    // taken the press and the release.
    BenchClock::time_point Click(int x, int y);
    // Where the active window's client area begins on the screen; nothing without one.
    std::optional<std::pair<int, int>> ActiveOrigin();

private:
    unsigned atom(const char* name);
    unsigned windowProperty(unsigned window, unsigned property, unsigned type);

    xcb_connection_t* connection_ = nullptr;
    unsigned root_ = 0;
};
