// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The evening's score: the games that ended, their columns and final solutions.
#include "console/EveningScore.h"

namespace console {

namespace {
int indexOf(Team team) {
    return team == Team::Blue ? 0 : 1;
}
} // namespace

void EveningScore::Follow(const BoardSnapshot& board) {
    const bool ended = board.phase == Phase::TimeUp || board.phase == Phase::WonByFinal;
    if (ended && !ended_) {
        counting_ = true;
        columns_ = {};
        final_ = Team::None;
    }
    if (!ended && ended_ && counting_) {
        closed_ = total();
        counting_ = false;
    }
    ended_ = ended;
    if (!counting_)
        return;
    // A reset clears the cells one by one; a cell that no team holds keeps what it counted.
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        if (board.columnWinners[c] != Team::None)
            columns_[c] = board.columnWinners[c];
    }
    if (board.finalWinner != Team::None)
        final_ = board.finalWinner;
}

void EveningScore::Reset() {
    closed_ = {};
    counting_ = false;
}

EveningScore::Tally EveningScore::total() const {
    Tally tally = closed_;
    if (!counting_)
        return tally;
    ++tally.games;
    if (final_ != Team::None)
        ++tally.finals[indexOf(final_)];
    for (Team team : columns_) {
        if (team != Team::None)
            ++tally.columns[indexOf(team)];
    }
    return tally;
}

int EveningScore::GamesPlayed() const {
    return total().games;
}

int EveningScore::FinalsWon(Team team) const {
    return team == Team::None ? 0 : total().finals[indexOf(team)];
}

int EveningScore::ColumnsWon(Team team) const {
    return team == Team::None ? 0 : total().columns[indexOf(team)];
}

} // namespace console
