// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ends the program with one clear line when the X display it would draw on cannot be opened.
#include "platform/DisplayCheck.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Qt's own choice, the command line aside (the program gives Qt none): QT_QPA_PLATFORM,
// then the session type.
bool drawsThroughX11() {
    const std::string platform = environment("QT_QPA_PLATFORM");
    if (platform.empty())
        return environment("XDG_SESSION_TYPE") != "wayland" ||
               environment("WAYLAND_DISPLAY").empty();
    return platform.rfind("xcb", 0) == 0;
}

} // namespace

void ExitUnlessDisplayOpens(const char* program) {
    if (!drawsThroughX11())
        return;
    const std::string display = environment("DISPLAY");
    xcb_connection_t* connection =
        xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (opened)
        return;
    const std::string path = program ? program : "zazezovovad";
    const std::string name = path.substr(path.rfind('/') + 1);
    if (display.empty())
        std::fprintf(stderr, "%s: cannot open the X display: DISPLAY is not set\n", name.c_str());
    else
        std::fprintf(stderr, "%s: cannot open the X display \"%s\"\n", name.c_str(),
                     display.c_str());
    std::exit(1);
}
