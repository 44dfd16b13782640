// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The score's one count: games, finals and columns won by each team, seconds played.
#include "watch/Tally.h"

namespace watch {

namespace {
// Every team other than Blue counts in the second slot. Callers exclude None first, or it would
// count there too.
int indexOf(Team team) {
    return team == Team::Blue ? 0 : 1;
}
} // namespace

// With columns {Blue, None, Red, Blue} and the final won by Red, the tally gets one game, blue
// columns +2, red columns +1 and red finals +1.
void Tally::Add(const std::array<Team, 4>& columnWinners, Team finalWinner, int secondsPlayed) {
    ++games;
    seconds += secondsPlayed;
    if (finalWinner != Team::None)
        ++finals[indexOf(finalWinner)];
    for (Team team : columnWinners) {
        if (team != Team::None)
            ++columns[indexOf(team)];
    }
}

void Tally::Add(const GameRecord& game) {
    Add(game.columns, game.finalWinner, game.secondsPlayed);
}

void Tally::Add(const Tally& other) {
    games += other.games;
    seconds += other.seconds;
    // One loop serves both arrays, since each has two slots.
    for (std::size_t i = 0; i < finals.size(); ++i) {
        finals[i] += other.finals[i];
        columns[i] += other.columns[i];
    }
}

int Tally::Finals(Team team) const {
    return team == Team::None ? 0 : finals[std::size_t(indexOf(team))];
}

int Tally::Columns(Team team) const {
    return team == Team::None ? 0 : columns[std::size_t(indexOf(team))];
}

// An empty list gives an all-zero tally.
Tally TallyOf(const std::vector<GameRecord>& games) {
    Tally tally;
    for (const GameRecord& game : games)
        tally.Add(game);
    return tally;
}

} // namespace watch
