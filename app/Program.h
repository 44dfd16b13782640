// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program as it starts: the six windows and the quiz master's console.
#pragma once

#include <memory>

namespace console {
class Console;
}
namespace sound {
class ShowSound;
}
namespace room {
class RoomServer;
}
namespace watch {
class GameWatch;
}

// The program as it starts: the six windows, the game watch following the board, the
// show's sound listening to it, then the quiz master's console listening to it from then on,
// shown and hidden by F9 on the board or in the console, and the show in the room's server,
// which starts at once when prikaz.ini says it is on. Make it inside the application and keep
// it until the application has run.
class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

private:
    std::unique_ptr<watch::GameWatch> watch_;
    std::unique_ptr<sound::ShowSound> sound_;
    std::unique_ptr<room::RoomServer> room_;
    std::unique_ptr<console::Console> console_;
};
