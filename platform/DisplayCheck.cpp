// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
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

// The value after a command-line option such as "-platform NAME", which Qt reads too.
std::string option(int argc, char** argv, const std::string& name) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (name == argv[i])
            return argv[i + 1];
    }
    return {};
}

// Qt's own choice: the command line, then QT_QPA_PLATFORM, then the session type.
bool drawsThroughX11(int argc, char** argv) {
    std::string platform = option(argc, argv, "-platform");
    if (platform.empty())
        platform = environment("QT_QPA_PLATFORM");
    if (platform.empty())
        return environment("XDG_SESSION_TYPE") != "wayland" ||
               environment("WAYLAND_DISPLAY").empty();
    return platform.rfind("xcb", 0) == 0;
}

} // namespace

void ExitUnlessDisplayOpens(int argc, char** argv) {
    if (!drawsThroughX11(argc, argv))
        return;
    std::string display = option(argc, argv, "-display");
    if (display.empty())
        display = environment("DISPLAY");
    xcb_connection_t* connection =
        xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (opened)
        return;
    const std::string program = argc > 0 ? argv[0] : "zazezovovad";
    const std::string name = program.substr(program.rfind('/') + 1);
    if (display.empty())
        std::fprintf(stderr, "%s: cannot open the X display: DISPLAY is not set\n", name.c_str());
    else
        std::fprintf(stderr, "%s: cannot open the X display \"%s\"\n", name.c_str(),
                     display.c_str());
    std::exit(1);
}
