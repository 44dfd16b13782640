// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The evening's score: the games that ended, their columns and final solutions.
#pragma once

#include "console/BoardReading.h"

#include <array>

namespace console {

// The count of the evening (this run of the program). A game counts once it has
// ended, by the time-out or by the final solution; what it counts is what the board
// shows until the board is reset for the next game, so an award made after the end
// still counts. A game broken off before its end does not count.
class EveningScore {
public:
    // Follows the board after each change.
    void Follow(const BoardSnapshot& board);
    // Starts the count again; a game that has already ended is not counted again.
    void Reset();

    int GamesPlayed() const;
    int FinalsWon(Team team) const;
    int ColumnsWon(Team team) const;

private:
    struct Tally {
        int games = 0;
        std::array<int, 2> finals{};
        std::array<int, 2> columns{};
    };
    Tally total() const;

    Tally closed_;
    bool ended_ = false;    // the board shows a game that has ended
    bool counting_ = false; // that game counts
    std::array<Team, 4> columns_{};
    Team final_ = Team::None;
};

} // namespace console
