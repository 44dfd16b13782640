// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program as it starts: the six windows, the game watch, then the console listening to it.
#include "app/Program.h"

#include "app/Startup.h"
#include "console/Console.h"
#include "watch/GameWatch.h"

Program::Program() {
    CreateForms();
    watch_ = std::make_unique<watch::GameWatch>();
    console_ = std::make_unique<console::Console>(*watch_);
}

Program::~Program() = default;
