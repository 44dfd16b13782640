// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a measured program as a user would, and what the kernel tells of it.
#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

using BenchClock = std::chrono::steady_clock;

// A program running in a folder of its own on the given display, started as a user
// starts it: exec'd as it is, with its own path as its name and nothing else added.
// Ending the launch kills the program and waits for it.
class Launch {
public:
    Launch(const std::vector<std::string>& argv, const std::string& folder,
           const std::string& display);
    ~Launch();
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    // Just before the fork: where "from exec" begins.
    BenchClock::time_point Started() const { return started_; }
    pid_t Pid() const { return pid_; }
    // Whether the program still runs (an ended one is reaped).
    bool Running();
    // The peak resident memory so far (VmHWM), in kB; 0 once the program has ended.
    long PeakKb() const;
    // The processor time of all its threads so far, in nanoseconds (schedstat).
    long long CpuNs() const;
    // The bytes it has read so far through read() and its kin (rchar), files and sockets.
    long long BytesRead() const;

private:
    BenchClock::time_point started_;
    pid_t pid_ = -1;
};

// Milliseconds from one moment to a later one.
inline double Milliseconds(BenchClock::time_point from, BenchClock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}
