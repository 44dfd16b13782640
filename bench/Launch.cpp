// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a measured program as a user would, and what the kernel tells of it.
#include "Launch.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// execv needs writable char*, so the strings are copied first; the copy outlives the fork, and
// started_ is read before it.
Launch::Launch(const std::vector<std::string>& argv, const std::string& folder,
               const std::string& display) {
    std::vector<std::string> copy = argv;
    std::vector<char*> args;
    for (std::string& arg : copy)
        args.push_back(arg.data());
    args.push_back(nullptr);
    started_ = BenchClock::now();
    pid_ = fork();
    if (pid_ == 0) {
        const int null = open("/dev/null", O_RDWR);
        for (int fd : {0, 1, 2})
            dup2(null, fd);
        setenv("DISPLAY", display.c_str(), 1);
        // Exit 126 for a missing folder and 127 for a failed exec; the parent sees either only as
        // an ended program.
        if (chdir(folder.c_str()) != 0)
            std::_Exit(126);
        // Unlike execvp, execv does not search PATH, so argv[0] must be a path.
        execv(args[0], args.data());
        std::_Exit(127);
    }
    if (pid_ < 0)
        throw std::runtime_error("cannot fork for " + argv[0]);
}

Launch::~Launch() {
    if (Running()) {
        // Killing and then reaping leaves no zombie behind.
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool Launch::Running() {
    if (pid_ <= 0)
        return false;
    // WNOHANG gives 0 while the child runs; any other result has reaped it or failed, and pid_
    // becomes -1.
    if (waitpid(pid_, nullptr, WNOHANG) == 0)
        return true;
    pid_ = -1;
    return false;
}

long Launch::PeakKb() const {
    // For a line such as "VmHWM:   12345 kB", stol skips the spaces after "VmHWM:" and stops at "
    // kB", giving 12345.
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return 0;
}

long long Launch::CpuNs() const {
    long long total = 0;
    // Once pid_ is -1, the task folder does not exist and the loop yields 0.
    std::error_code gone; // a thread that ends meanwhile is simply not counted
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/task", gone)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long onCpu = 0;
        if (schedstat >> onCpu)
            total += onCpu;
    }
    return total;
}

long long Launch::BytesRead() const {
    std::ifstream io("/proc/" + std::to_string(pid_) + "/io");
    std::string key;
    long long value = 0;
    // Each line of io has exactly two tokens, a key and a number, so reading them in pairs stays
    // aligned.
    while (io >> key >> value) {
        if (key == "rchar:")
            return value;
    }
    return 0;
}
