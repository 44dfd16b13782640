// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The evening's score: the games that ended, their columns and final solutions.
#pragma once

#include "console/BoardReading.h"
#include "console/GameRecord.h"

#include <QDateTime>

#include <array>
#include <optional>
#include <vector>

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
    // Counts the games of an evening kept before, instead of what was counted; the game
    // the board shows as ended counts once, whether it is among them or not.
    void Restore(const std::vector<GameRecord>& games);

    // The record of the counted game when it has just ended, and again each time an
    // award after its end changes it (as a correction); nothing otherwise. Taken
    // once: the next call gives nothing until the next change.
    std::optional<GameRecord> TakeRecord();

    int GamesPlayed() const;
    int FinalsWon(Team team) const;
    int ColumnsWon(Team team) const;

private:
    struct Tally {
        int games = 0;
        std::array<int, 2> finals{};
        std::array<int, 2> columns{};
    };
    static void add(Tally& tally, const std::array<Team, 4>& columns, Team final);
    Tally total() const;
    void startGame(const BoardSnapshot& board);
    void endGame(const BoardSnapshot& board);
    void record();

    Tally closed_;
    bool ended_ = false;    // the board shows a game that has ended
    bool counting_ = false; // that game counts
    std::array<Team, 4> columns_{};
    Team final_ = Team::None;

    bool running_ = false;
    GameRecord game_; // the game running, or the one counted, as far as known
    int timeLeftAtStart_ = 0;
    std::optional<GameRecord> recorded_; // the counted game as last recorded
    std::optional<GameRecord> untaken_;
};

} // namespace console
