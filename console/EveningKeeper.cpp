// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The evening kept as it is played: each game that ends counted and written to the journal.
#include "console/EveningKeeper.h"

#include "watch/GameWatch.h"

#include <algorithm>

namespace console {

namespace {

// How often a journal that could not take a game is tried again.
constexpr int journalRetryMs = 2000;

} // namespace

EveningKeeper::EveningKeeper(watch::GameWatch& watch, Journal& journal) : journal_(journal) {
    retry_.setInterval(journalRetryMs);
    connect(&retry_, &QTimer::timeout, this, [this] { retry(); });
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
    report(journal_.Append(game));
}

void EveningKeeper::report(const QString& problem) {
    problem_ = problem;
    if (journal_.KeptLines() > 0)
        retry_.start();
    else
        retry_.stop();
    changed();
}

// Told only once the journal has taken what it kept, or fails otherwise than before.
void EveningKeeper::retry() {
    const QString problem = journal_.WriteKept();
    if (problem != problem_ || journal_.KeptLines() == 0)
        report(problem);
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
    report(journal_.StartNewEvening(journal_.GamesAppended()));
}

void EveningKeeper::StartNewEvening() {
    score_.Reset();
    report(journal_.StartNewEvening());
}

void EveningKeeper::changed() {
    if (OnChange)
        OnChange();
}

} // namespace console
