// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Removes the remote's address file when a signal ends the program, so none outlives it.
#include "room/UrlFileAtExit.h"

#include <QFile>

#include <array>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace room {

namespace {

constexpr std::array<int, 3> endingSignals{SIGTERM, SIGINT, SIGHUP};
std::array<struct sigaction, endingSignals.size()> earlierActions{};
bool installed = false;
// Only the user-interface thread changes these; the handler reads them.
std::array<char, 4096> pathBytes{};
volatile std::sig_atomic_t armed = 0;

extern "C" void removeAndEnd(int signal) {
    if (armed)
        unlink(pathBytes.data());
    for (std::size_t i = 0; i < endingSignals.size(); ++i) {
        if (endingSignals[i] == signal)
            sigaction(signal, &earlierActions[i], nullptr);
    }
    // Blocked while this handler runs, the signal comes again under the earlier action.
    raise(signal);
}

} // namespace

void RemoveAtEndingSignal(const QString& path) {
    armed = 0;
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.isEmpty() || std::size_t(bytes.size()) >= pathBytes.size())
        return;
    std::memcpy(pathBytes.data(), bytes.constData(), std::size_t(bytes.size()) + 1);
    armed = 1;
    if (installed)
        return;
    installed = true;
    struct sigaction remove {};
    remove.sa_handler = removeAndEnd;
    sigemptyset(&remove.sa_mask);
    remove.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < endingSignals.size(); ++i) {
        sigaction(endingSignals[i], nullptr, &earlierActions[i]);
        // A signal the program was started to ignore stays ignored.
        if (earlierActions[i].sa_handler != SIG_IGN)
            sigaction(endingSignals[i], &remove, nullptr);
    }
}

} // namespace room
