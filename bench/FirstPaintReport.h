// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reports the first paint of the widget it watches on a pipe, then ends the program.
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

// Installed on a window: once the window has finished its first paint, writes the
// process's peak memory in kB and a newline to the pipe and ends the process.
class FirstPaintReport : public QObject {
public:
    explicit FirstPaintReport(int pipe) : pipe_(pipe) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Runs once the paint that is starting now has been delivered.
            QTimer::singleShot(0, [this] { report(); });
        }
        return false;
    }

private:
    void report() {
        std::ifstream status("/proc/self/status");
        std::string line;
        long peak = 0;
        while (std::getline(status, line)) {
            if (line.rfind("VmHWM:", 0) == 0)
                peak = std::stol(line.substr(6));
        }
        const std::string text = std::to_string(peak) + "\n";
        if (write(pipe_, text.data(), text.size()) < 0)
            std::_Exit(2);
        std::_Exit(0);
    }

    int pipe_ = -1;
    bool seen_ = false;
};
