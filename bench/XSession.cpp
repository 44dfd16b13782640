// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A private X server for the benchmarks: Xvfb on a free display with openbox on it.
#include "XSession.h"

#include "Launch.h"

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The bound both for reading Xvfb's display number and for openbox taking the screen.
constexpr double startTimeoutMs = 10000;

// Runs argv with DISPLAY set (when given), its output thrown away; keepFd stays open.
pid_t startQuietly(std::vector<std::string> argv, const std::string& display, int keepFd = -1) {
    // The pointers refer into argv, a by-value parameter that stays alive through the fork and the
    // exec.
    std::vector<char*> args;
    for (std::string& arg : argv)
        args.push_back(arg.data());
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        for (int fd : {0, 1, 2})
            dup2(null, fd);
        // The pipe is close-on-exec, so only the descriptor whose flag is cleared here survives
        // into Xvfb.
        if (keepFd >= 0)
            fcntl(keepFd, F_SETFD, 0);
        // Xvfb gets an empty display and keeps the environment it inherits.
        if (!display.empty())
            setenv("DISPLAY", display.c_str(), 1);
        // execvp searches PATH, so "Xvfb" and "openbox" are found by name.
        execvp(args[0], args.data());
        std::_Exit(127);
    }
    if (pid < 0)
        throw std::runtime_error("cannot fork for " + argv[0]);
    return pid;
}

// Xvfb writes the display number it chose, and a newline, once it takes clients.
std::string readDisplayNumber(int fd) {
    std::string number;
    const auto deadline = BenchClock::now() + std::chrono::milliseconds(int(startTimeoutMs));
    while (BenchClock::now() < deadline) {
        pollfd wait{fd, POLLIN, 0};
        // The 100 ms poll lets the deadline be checked even when Xvfb writes nothing.
        if (poll(&wait, 1, 100) <= 0)
            continue;
        char c = 0;
        // A read of 0 means end of file: every write end is closed, as when Xvfb has died, so it
        // throws at once instead of waiting out the timeout.
        if (read(fd, &c, 1) != 1)
            break;
        // For "5\n" it returns "5", which becomes ":5".
        if (c == '\n')
            return number;
        number += c;
    }
    throw std::runtime_error("Xvfb gave no display number");
}

// openbox has taken the screen once the root window names its check window.
bool windowManagerRuns(const std::string& display) {
    // A fresh connection on each check, disconnected even when it failed.
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    bool runs = false;
    if (!xcb_connection_has_error(connection)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const char name[] = "_NET_SUPPORTING_WM_CHECK";
        auto* atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
        if (atom) {
            auto* property = xcb_get_property_reply(
                connection,
                xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
            // A value of 4 bytes is exactly one window id.
            runs = property && xcb_get_property_value_length(property) == 4;
            free(property);
            free(atom);
        }
    }
    xcb_disconnect(connection);
    return runs;
}

void end(pid_t pid) {
    // kill with 0 or -1 would signal the process group or every process, so unset pids are
    // skipped.
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

} // namespace

XSession::XSession(int width, int height) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe for Xvfb");
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // -noreset keeps the server from resetting when its last client leaves between launches.
    server_ = startQuietly({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen,
                            "-nolisten", "tcp", "-noreset"},
                           "", fds[1]);
    // The parent closes its write end so that a dying Xvfb leaves the read end at end of file.
    close(fds[1]);
    try {
        display_ = ":" + readDisplayNumber(fds[0]);
        close(fds[0]);
        windowManager_ = startQuietly({"openbox", "--sm-disable"}, display_);
        const auto deadline = BenchClock::now() + std::chrono::milliseconds(int(startTimeoutMs));
        // Each check opens its own connection, every 20 ms until the deadline.
        while (!windowManagerRuns(display_)) {
            if (BenchClock::now() > deadline)
                throw std::runtime_error("openbox did not take the screen " + display_);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    } catch (...) {
        // Ends whatever has started; a window manager not yet started is still -1, and end skips
        // it.
        stop();
        throw;
    }
}

XSession::~XSession() {
    stop();
}

void XSession::stop() {
    end(windowManager_);
    end(server_);
    // Reset so that a second stop does nothing.
    windowManager_ = server_ = -1;
}
