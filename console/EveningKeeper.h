// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The evening kept as it is played: each game that ends counted and written to the journal.
#pragma once

#include "console/EveningScore.h"
#include "console/Journal.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace watch {
class GameWatch;
}

namespace console {

// Listens to the game watch: a game that ends is counted in the evening's score and
// appended to the journal, and so is an award after its end (as a correction), as long
// as the game still counts. Follows from its construction until its destruction. A game
// the journal could not take is kept and written as soon as the journal takes it again,
// tried every few seconds until then.
class EveningKeeper : public QObject {
public:
    EveningKeeper(watch::GameWatch& watch, Journal& journal);

    const EveningScore& Score() const { return score_; }
    // Why the journal could not be written, as long as lines wait to be written; empty
    // when all is in it.
    const QString& Problem() const { return problem_; }

    // The games of an evening the journal holds from before this run: the quiz master
    // may go on with it (ContinueEvening) or leave it (LeaveEarlierEvening).
    int EarlierGames() const;
    // The score comes back from the journal: the earlier games and this run's.
    void ContinueEvening();
    // A new evening that takes this run's games along; the score stays.
    void LeaveEarlierEvening();
    // A new evening: the count begins again, and the journal says so.
    void StartNewEvening();

    // Called after each change of the score or of the problem.
    std::function<void()> OnChange;

private:
    void append(const watch::GameRecord& game);
    void report(const QString& problem);
    void retry();
    void changed();

    Journal& journal_;
    EveningScore score_;
    QString problem_;
    QTimer retry_; // runs while the journal keeps lines it could not write
};

} // namespace console
