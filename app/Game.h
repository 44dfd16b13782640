// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

namespace console {
class Console;
}

// The program as it starts, for the program itself and for the start-up benchmark
// alike: the six windows, then the quiz master's console following the board from
// then on, shown and hidden by F9 on the board. Make it inside the application and
// keep it until the application has run; it unhooks F9 when it goes.
class Game {
public:
    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

private:
    std::unique_ptr<console::Console> console_;
};
