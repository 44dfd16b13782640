// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Holds back the signals that would end the program while a save is under way.
#include "store/SaveSignals.h"

#include <array>
#include <csignal>

namespace store {

namespace {

constexpr std::array<int, 4> endingSignals{SIGTERM, SIGINT, SIGHUP, SIGQUIT};

std::array<struct sigaction, endingSignals.size()> endingActions{};
struct sigaction sizeLimitAction {};
volatile std::sig_atomic_t heldSignal = 0;
int depth = 0; // saves under way; only the user-interface thread saves

extern "C" void holdSignal(int signal) {
    if (heldSignal == 0)
        heldSignal = signal;
}

} // namespace

SaveSignals::SaveSignals() {
    if (depth++ > 0)
        return;
    heldSignal = 0;
    struct sigaction hold {};
    hold.sa_handler = holdSignal;
    sigfillset(&hold.sa_mask);
    hold.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < endingSignals.size(); ++i)
        sigaction(endingSignals[i], &hold, &endingActions[i]);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &sizeLimitAction);
}

SaveSignals::~SaveSignals() {
    if (--depth > 0)
        return;
    sigaction(SIGXFSZ, &sizeLimitAction, nullptr);
    for (std::size_t i = 0; i < endingSignals.size(); ++i)
        sigaction(endingSignals[i], &endingActions[i], nullptr);
    if (heldSignal != 0)
        raise(heldSignal);
}

} // namespace store
