// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Game.h"

#include "app/Startup.h"
#include "board/Unit1.h"
#include "console/Console.h"

// CreateForms must come first, because Form1 only exists once the board has been created.
Game::Game() {
    CreateForms();
    console_ = std::make_unique<console::Console>();
    Form1->OnConsoleKey = [console = console_.get()](TObject*) { console->Toggle(); };
}

Game::~Game() {
    // Runs before console_ is destroyed, so F9 can no longer reach a freed console.
    Form1->OnConsoleKey = nullptr;
}
