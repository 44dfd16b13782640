// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The score's one count: games, finals and columns won by each team, seconds played.
#pragma once

#include "watch/GameRecord.h"

#include <array>
#include <vector>

namespace watch {

// What a run of games adds up to. The console's score table, the evening's score and
// its exports all count with it.
struct Tally {
    int games = 0;
    int seconds = 0;
    std::array<int, 2> finals{};  // blue, red
    std::array<int, 2> columns{}; // blue, red

    // One game: who won its columns and its final solution.
    void Add(const std::array<Team, 4>& columnWinners, Team finalWinner, int secondsPlayed = 0);
    void Add(const GameRecord& game);
    void Add(const Tally& other);

    int Finals(Team team) const;
    int Columns(Team team) const;
};

Tally TallyOf(const std::vector<GameRecord>& games);

} // namespace watch
