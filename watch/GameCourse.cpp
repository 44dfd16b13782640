// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's course read from the board's states one after another: what each change means.
#include "watch/GameCourse.h"

#include "board/GameState.h"

#include <algorithm>

namespace watch {

namespace {

constexpr std::size_t finalCell = 20;

// The number part of an association file's name.
QString numberOf(const QString& fileName) {
    static const QString prefix = QString::fromLatin1(FilePrefix.c_str());
    static const QString suffix = QStringLiteral(".txt");
    if (!fileName.startsWith(prefix) || !fileName.endsWith(suffix))
        return fileName;
    return fileName.mid(prefix.size(), fileName.size() - prefix.size() - suffix.size());
}

bool hasEnded(Phase phase) {
    return phase == Phase::TimeUp || phase == Phase::WonByFinal;
}

} // namespace

GameEvents GameCourse::Follow(const BoardSnapshot& board, const QDateTime& now,
                              bool countdownRestarted) {
    GameEvents events;
    if (last_ && *last_ == board && !countdownRestarted)
        return events;
    if (countdownRestarted)
        running_ = false;
    events.boardChanged = !last_ || *last_ != board;
    events.audienceChanged = !last_ || AudienceFaceOf(*last_) != AudienceFaceOf(board);
    events.chosenChanged = !last_ || last_->chosenFile != board.chosenFile;
    if (!last_ || last_->locked != board.locked)
        events.locked = board.locked;

    const bool running = board.phase == Phase::Running;
    if (running && !running_) {
        startGame(board, now);
        events.started = game_;
    }
    // A reset within the change (the game broken off) moves the time, but no tick.
    if (running_ && (running || board.phase == Phase::TimeUp) && last_ &&
        last_->timeLeft != board.timeLeft)
        events.tick = board.timeLeft;
    running_ = running;

    if (last_)
        awards(*last_, board, events);

    const bool ended = hasEnded(board.phase);
    if (ended && !ended_)
        endGame(board, now);
    if (!ended && ended_)
        recorded_.reset(); // the board is reset for the next game
    ended_ = ended;
    if (ended)
        follow(board, events);
    last_ = board;
    return events;
}

// What changed hands on the board: a clue opened, a column or the final solution won,
// the time run out.
void GameCourse::awards(const BoardSnapshot& before, const BoardSnapshot& board,
                        GameEvents& events) {
    constexpr std::size_t clueCells = 16;
    for (std::size_t i = 0; i < clueCells; ++i) {
        if (board.cells[i].look == Look::Opened && before.cells[i].look != Look::Opened)
            events.cluesOpened.push_back(int(i));
    }
    for (std::size_t c = 0; c < board.columnWinners.size(); ++c) {
        const Team team = board.columnWinners[c];
        if (team != Team::None && team != before.columnWinners[c])
            events.columnsWon.emplace_back(int(c), team);
    }
    if (board.finalWinner != Team::None && board.finalWinner != before.finalWinner)
        events.finalWon = board.finalWinner;
    events.timeUp = board.phase == Phase::TimeUp && before.phase != Phase::TimeUp;
}

void GameCourse::startGame(const BoardSnapshot& board, const QDateTime& now) {
    game_ = {};
    game_.number = numberOf(board.chosenFile);
    game_.start = now;
    timeLeftAtStart_ = board.timeLeft;
}

// A game seen to end without its start (followed from its middle) starts at its end.
void GameCourse::endGame(const BoardSnapshot& board, const QDateTime& now) {
    game_.end = now;
    if (!game_.start.isValid()) {
        game_.start = game_.end;
        timeLeftAtStart_ = board.timeLeft;
        game_.number = numberOf(board.chosenFile);
    }
    game_.finalSolution = board.cells[finalCell].term;
    game_.secondsPlayed = std::max(0, timeLeftAtStart_ - board.timeLeft);
    game_.columns = {};
    game_.finalWinner = Team::None;
    recorded_.reset();
}

// While the board shows the game as ended, what a team holds there counts for it; a
// cell that no team holds keeps what it counted.
void GameCourse::follow(const BoardSnapshot& board, GameEvents& events) {
    for (std::size_t c = 0; c < game_.columns.size(); ++c) {
        if (board.columnWinners[c] != Team::None)
            game_.columns[c] = board.columnWinners[c];
    }
    if (board.finalWinner != Team::None)
        game_.finalWinner = board.finalWinner;
    if (recorded_ && recorded_->columns == game_.columns &&
        recorded_->finalWinner == game_.finalWinner)
        return;
    GameRecord now = game_;
    now.correction = recorded_.has_value();
    recorded_ = now;
    (now.correction ? events.corrected : events.ended) = now;
}

} // namespace watch
