// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The evening's score: the games that ended, their columns and final solutions.
#include "console/EveningScore.h"

namespace console {

namespace {
bool sameGame(const watch::GameRecord& a, const watch::GameRecord& b) {
    return a.start == b.start && a.end == b.end;
}
} // namespace

void EveningScore::Count(const watch::GameRecord& game) {
    if (last_)
        closed_.Add(*last_);
    last_ = game;
}

bool EveningScore::Correct(const watch::GameRecord& game) {
    if (!last_ || !sameGame(*last_, game))
        return false;
    last_ = game;
    return true;
}

void EveningScore::Reset() {
    closed_ = {};
    last_.reset();
}

void EveningScore::Restore(const std::vector<watch::GameRecord>& games) {
    closed_ = {};
    for (const watch::GameRecord& game : games) {
        if (!last_ || !sameGame(*last_, game))
            closed_.Add(game);
    }
}

watch::Tally EveningScore::Total() const {
    watch::Tally tally = closed_;
    if (last_)
        tally.Add(*last_);
    return tally;
}

} // namespace console
