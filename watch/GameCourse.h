// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's course read from the board's states one after another: what each change means.
#pragma once

#include "watch/BoardSnapshot.h"
#include "watch/GameRecord.h"

#include <QDateTime>

#include <optional>
#include <utility>
#include <vector>

namespace watch {

// What one change of the board means for the game; several things may come at once.
struct GameEvents {
    bool boardChanged = false;
    bool audienceChanged = false;
    bool chosenChanged = false;
    std::optional<bool> locked;                   // the lock, when it changed
    std::optional<GameRecord> started;            // the association and the moment of START
    std::optional<int> tick;                      // the seconds left, when the countdown moved
    std::optional<GameRecord> ended;              // the game that has just ended
    std::optional<GameRecord> corrected;          // an award after its end changed it
    std::vector<int> cluesOpened;                 // clue cells (0 to 15) that have just opened
    std::vector<std::pair<int, Team>> columnsWon; // columns (0 to 3) a team has just won
    Team finalWon = Team::None;                   // the team that has just won the final solution
    bool timeUp = false;                          // the time has just run out
};

// Follows the board's states one after another. A game starts when the countdown starts
// running and ends when the time runs out or the final solution is won; until the board
// is reset for the next game, an award still changes the ended game's record. A game
// broken off before its end never ends.
class GameCourse {
public:
    // The board after a change; countdownRestarted when the countdown stopped and started
    // again within the change (START in a running game), which begins a new game.
    GameEvents Follow(const BoardSnapshot& board, const QDateTime& now,
                      bool countdownRestarted = false);

    // The game the board shows as ended, as recorded last; none while no game shows so.
    const std::optional<GameRecord>& EndedGame() const { return recorded_; }

private:
    static void awards(const BoardSnapshot& before, const BoardSnapshot& board, GameEvents& events);
    void startGame(const BoardSnapshot& board, const QDateTime& now);
    void endGame(const BoardSnapshot& board, const QDateTime& now);
    void follow(const BoardSnapshot& board, GameEvents& events);

    std::optional<BoardSnapshot> last_;
    bool running_ = false;
    bool ended_ = false;
    GameRecord game_; // the game running, or the one that ended, as far as known
    int timeLeftAtStart_ = 0;
    std::optional<GameRecord> recorded_;
};

} // namespace watch
