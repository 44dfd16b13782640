// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program as it starts: the six windows, then the console following the board.
#include "app/Program.h"

#include "app/Startup.h"
#include "console/Console.h"

Program::Program() {
    CreateForms();
    console_ = std::make_unique<console::Console>();
}

Program::~Program() = default;
