// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Handlers as whole moves: what they change is told once the outermost of them returns.
#include "platform/HandlerRun.h"

#include <utility>
#include <vector>

namespace {

int depth = 0; // handlers running, one inside another, in the innermost event loop
std::vector<std::function<void()>> putOff;

// An action may raise changes of its own; those put off more, which run in turn.
void runPutOff() {
    while (!putOff.empty()) {
        for (const auto& action : std::exchange(putOff, {}))
            action();
    }
}

} // namespace

HandlerRun::HandlerRun() {
    ++depth;
}

HandlerRun::~HandlerRun() {
    if (--depth == 0)
        runPutOff();
}

void AfterHandlers(std::function<void()> action) {
    if (depth == 0) {
        action();
        return;
    }
    putOff.push_back(std::move(action));
}

ModalLoopRun::ModalLoopRun() : outerDepth_(std::exchange(depth, 0)) {
    runPutOff();
}

ModalLoopRun::~ModalLoopRun() {
    depth = outerDepth_;
}
