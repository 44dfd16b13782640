// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The display the program draws on, chosen before Qt starts, or one clear line why there is none.
#include "platform/DisplayCheck.h"

#include <xcb/xcb.h>

#include <QDir>
#include <QLibraryInfo>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// An unset variable and an empty one both come back as "", so callers treat them alike.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool xDisplayOpens(const std::string& display) {
    // An empty name passes null, letting xcb read DISPLAY itself; the connection is checked for an
    // error and disconnected whether or not it opened.
    xcb_connection_t* connection =
        xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opened;
}

// The Wayland display's socket, as Wayland's own clients find it.
std::string waylandSocket() {
    // Unset falls back to "wayland-0"; an absolute path is used as is; otherwise it joins
    // XDG_RUNTIME_DIR, e.g. "wayland-1" under "/run/user/1000" gives "/run/user/1000/wayland-1".
    // Without a runtime directory the result is empty, which waylandDisplayOpens counts as no
    // display.
    std::string name = environment("WAYLAND_DISPLAY");
    if (name.empty())
        name = "wayland-0";
    if (name.front() == '/')
        return name;
    const std::string runtime = environment("XDG_RUNTIME_DIR");
    return runtime.empty() ? std::string() : runtime + '/' + name;
}

bool waylandDisplayOpens() {
    const std::string path = waylandSocket();
    sockaddr_un address{};
    // The zeroed address supplies the terminating zero, so the path must be shorter than sun_path.
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    // The socket only probes the display and is closed at once.
    const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0)
        return false;
    const bool opened =
        connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(connection);
    return opened;
}

bool waylandPluginInstalled() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty();
}

[[noreturn]] void refuse(const char* program, const std::string& why) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, keeping the whole name;
    // "/usr/bin/zazezovovad" prints as "zazezovovad".
    const std::string path = program ? program : "zazezovovad";
    std::fprintf(stderr, "%s: %s\n", path.substr(path.rfind('/') + 1).c_str(), why.c_str());
    std::exit(1);
}

std::string xRefusal(const std::string& display) {
    return display.empty() ? "cannot open the X display: DISPLAY is not set"
                           : "cannot open the X display \"" + display + "\"";
}

} // namespace

void ExitUnlessDisplayOpens(const char* program) {
    const std::string platform = environment("QT_QPA_PLATFORM");
    const std::string display = environment("DISPLAY");
    const bool waylandAsked = !environment("WAYLAND_DISPLAY").empty();
    // rfind at position 0 is a prefix test, so values such as "wayland-egl" also count as Wayland.
    if (platform.rfind("xcb", 0) == 0) {
        if (!xDisplayOpens(display))
            refuse(program, xRefusal(display));
        return;
    }
    if (platform.rfind("wayland", 0) == 0) {
        if (!waylandDisplayOpens())
            refuse(program, "cannot open the Wayland display \"" + waylandSocket() + "\"");
        if (!waylandPluginInstalled())
            refuse(program, "cannot draw on Wayland: Qt's Wayland plugin is not installed");
        return;
    }
    if (!platform.empty())
        return; // another platform the user asked for, as Qt knows it
    // X is tried when DISPLAY is set, or when no Wayland display is named. Setting QT_QPA_PLATFORM
    // makes Qt use the display just probed.
    if ((!display.empty() || !waylandAsked) && xDisplayOpens(display)) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        return;
    }
    if (waylandAsked && waylandDisplayOpens()) {
        if (!waylandPluginInstalled())
            refuse(program, "cannot draw on Wayland: Qt's Wayland plugin is not installed");
        setenv("QT_QPA_PLATFORM", "wayland", 1);
        return;
    }
    // The Wayland failure is reported only when Wayland alone was named; otherwise the X one is.
    if (waylandAsked && display.empty())
        refuse(program, "cannot open the Wayland display \"" + waylandSocket() + "\"");
    refuse(program, xRefusal(display));
}
