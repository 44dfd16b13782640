// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A private X server for the benchmarks: Xvfb on a free display with openbox on it.
#pragma once

#include <string>
#include <sys/types.h>

// Starts Xvfb on the display number it picks itself (-displayfd) and openbox on it, and
// returns once the window manager has taken the screen; stops both when it goes. Throws
// std::runtime_error when either does not come up within ten seconds.
class XSession {
public:
    explicit XSession(int width = 1280, int height = 1024);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // ":N", for DISPLAY.
    const std::string& Display() const { return display_; }

private:
    void stop();

    std::string display_;
    pid_t server_ = -1;
    pid_t windowManager_ = -1;
};
