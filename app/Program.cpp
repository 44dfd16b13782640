// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program as it starts: the six windows, the console and its key F9.
#include "app/Program.h"

#include "app/Startup.h"
#include "board/Unit1.h"
#include "console/Console.h"

Program::Program() {
    CreateForms();
    console_ = std::make_unique<console::Console>();
    Form1->OnConsoleKey = [console = console_.get()](TObject*) { console->Toggle(); };
}

Program::~Program() {
    Form1->OnConsoleKey = nullptr;
}
