// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The evening's score: the games that ended, their columns and final solutions.
#include "console/EveningScore.h"

#include "board/Cells.h"
#include "console/AssociationFolder.h"

#include <algorithm>
#include <utility>

namespace console {

namespace {
int indexOf(Team team) {
    return team == Team::Blue ? 0 : 1;
}
} // namespace

void EveningScore::Follow(const BoardSnapshot& board) {
    const bool running = board.phase == Phase::Running;
    if (running && !running_)
        startGame(board);
    running_ = running;
    const bool ended = board.phase == Phase::TimeUp || board.phase == Phase::WonByFinal;
    if (ended && !ended_) {
        counting_ = true;
        columns_ = {};
        final_ = Team::None;
        endGame(board);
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
    record();
}

void EveningScore::startGame(const BoardSnapshot& board) {
    game_ = {};
    game_.number = NumberOf(board.chosenFile);
    game_.start = QDateTime::currentDateTime();
    timeLeftAtStart_ = board.timeLeft;
}

// A game seen to end without its start (the count began in its middle) starts at its end.
void EveningScore::endGame(const BoardSnapshot& board) {
    game_.end = QDateTime::currentDateTime();
    if (!game_.start.isValid()) {
        game_.start = game_.end;
        timeLeftAtStart_ = board.timeLeft;
        game_.number = NumberOf(board.chosenFile);
    }
    game_.finalSolution = board.cells[FinalCell].term;
    game_.secondsPlayed = std::max(0, timeLeftAtStart_ - board.timeLeft);
    recorded_.reset();
}

void EveningScore::record() {
    GameRecord now = game_;
    now.columns = columns_;
    now.finalWinner = final_;
    if (recorded_ && recorded_->columns == now.columns && recorded_->finalWinner == now.finalWinner)
        return;
    now.correction = recorded_.has_value();
    recorded_ = now;
    untaken_ = now;
}

std::optional<GameRecord> EveningScore::TakeRecord() {
    return std::exchange(untaken_, std::nullopt);
}

void EveningScore::Reset() {
    closed_ = {};
    counting_ = false;
    untaken_.reset();
}

void EveningScore::Restore(const std::vector<GameRecord>& games) {
    closed_ = {};
    for (const GameRecord& game : games) {
        if (!counting_ || game.start != game_.start || game.end != game_.end)
            add(closed_, game.columns, game.finalWinner);
    }
}

void EveningScore::add(Tally& tally, const std::array<Team, 4>& columns, Team final) {
    ++tally.games;
    if (final != Team::None)
        ++tally.finals[indexOf(final)];
    for (Team team : columns) {
        if (team != Team::None)
            ++tally.columns[indexOf(team)];
    }
}

EveningScore::Tally EveningScore::total() const {
    Tally tally = closed_;
    if (counting_)
        add(tally, columns_, final_);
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
