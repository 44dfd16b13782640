// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Handlers as whole moves: what they change is told once the outermost of them returns.
#pragma once

#include <functional>

// Every event handler the layer calls runs inside a HandlerRun (see Dispatch). Work put
// off with AfterHandlers waits until no handler runs any more, so that whoever follows
// the controls sees what a handler did as one move, never half of it.
class HandlerRun {
public:
    HandlerRun();
    ~HandlerRun();
    HandlerRun(const HandlerRun&) = delete;
    HandlerRun& operator=(const HandlerRun&) = delete;
};

// Runs the action once no handler is running: at once outside any handler, otherwise
// right after the outermost one returns, in the order the actions were put off.
void AfterHandlers(std::function<void()> action);

// A modal window's loop inside a handler: what the handler did before the window opened
// is told now, as the screen shows it, and each handler of the loop is a move of its own.
class ModalLoopRun {
public:
    ModalLoopRun();
    ~ModalLoopRun();
    ModalLoopRun(const ModalLoopRun&) = delete;
    ModalLoopRun& operator=(const ModalLoopRun&) = delete;

private:
    int outerDepth_ = 0;
};
