// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The evening kept as it is played: each game that ends counted and written to the journal.
#include "console/EveningKeeper.h"

#include "watch/GameWatch.h"

#include <algorithm>

namespace console {

EveningKeeper::EveningKeeper(watch::GameWatch& watch, Journal& journal) : journal_(journal) {
    connect(&watch, &watch::GameWatch::gameEnded, this, [this](const watch::GameRecord& game) {
        score_.Count(game);
        append(game);
    });
    connect(&watch, &watch::GameWatch::gameCorrected, this, [this](const watch::GameRecord& game) {
        if (score_.Correct(game))
            append(game);
    });
}

void EveningKeeper::append(const watch::GameRecord& game) {
    problem_ = journal_.Append(game);
    changed();
}

int EveningKeeper::EarlierGames() const {
    return std::max(0,
                    static_cast<int>(journal_.CurrentEvening().size()) - journal_.GamesAppended());
}

void EveningKeeper::ContinueEvening() {
    score_.Restore(journal_.CurrentEvening());
    changed();
}

void EveningKeeper::LeaveEarlierEvening() {
    problem_ = journal_.StartNewEvening(journal_.GamesAppended());
    changed();
}

void EveningKeeper::StartNewEvening() {
    score_.Reset();
    problem_ = journal_.StartNewEvening();
    changed();
}

void EveningKeeper::changed() {
    if (OnChange)
        OnChange();
}

} // namespace console
