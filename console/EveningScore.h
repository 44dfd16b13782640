// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The evening's score: the games that ended, their columns and final solutions.
#pragma once

#include "watch/GameRecord.h"
#include "watch/Tally.h"

#include <optional>
#include <vector>

namespace console {

// The count of the evening. A game counts once it has ended, by the time-out or by the
// final solution; an award made after its end, while the board still shows it, changes
// what it counts. A game broken off before its end does not count.
class EveningScore {
public:
    // Counts a game that has just ended.
    void Count(const watch::GameRecord& game);
    // Takes an award made after the end of the game counted last; false when that game
    // is no longer counted (the count began again since), so nothing changed.
    bool Correct(const watch::GameRecord& game);
    // Starts the count again; a game that has already ended is not counted again.
    void Reset();
    // Counts the games of an evening kept before, instead of what was counted; the game
    // counted last counts once, whether it is among them or not.
    void Restore(const std::vector<watch::GameRecord>& games);

    watch::Tally Total() const;
    int GamesPlayed() const { return Total().games; }
    int FinalsWon(Team team) const { return Total().Finals(team); }
    int ColumnsWon(Team team) const { return Total().Columns(team); }

private:
    watch::Tally closed_;
    std::optional<watch::GameRecord> last_; // an award after its end may still change it
};

} // namespace console
