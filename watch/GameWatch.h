// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game watch: follows the board and tells any number of listeners what each move did.
#pragma once

#include "watch/BoardSnapshot.h"
#include "watch/GameCourse.h"
#include "watch/GameRecord.h"

#include <QObject>
#include <QPointer>

namespace watch {

// The one follower of the board (Form1): it alone holds the board's change hooks, from its
// construction until its destruction or the board's; make it after the board. Others
// connect to its signals, as many as like. One move of the board (a click, a key, a tick,
// each with all the changes its handlers make) is one notification, sent once the move is
// whole. In one notification the game's events come first (the chosen association, the
// lock, START, the tick, clues opened, columns and the final solution won, the time-out,
// the end or its correction), then boardChanged, then audienceChanged.
//
// The quiz master's windows read Board(), which holds every term; a view for the room
// reads only Audience() and audienceChanged, which hold what the board shows and no more.
class GameWatch : public QObject {
    Q_OBJECT

public:
    GameWatch();
    ~GameWatch() override;
    GameWatch(const GameWatch&) = delete;
    GameWatch& operator=(const GameWatch&) = delete;

    const BoardSnapshot& Board() const { return board_; }
    AudienceFace Audience() const { return AudienceFaceOf(board_); }
    // The chosen association's file as last read.
    const AssociationTerms& Chosen() const { return chosen_; }
    // The game the board shows as ended, as recorded last; none while no game shows so.
    const std::optional<GameRecord>& EndedGame() const { return course_.EndedGame(); }

    // Reads the chosen association's file again (it changed on disk).
    void RereadChosen();

signals:
    void chosenChanged(const QString& fileName);
    void lockChanged(bool locked);
    void gameStarted(const watch::GameRecord& game);
    void tick(int secondsLeft);
    void clueOpened(int cell);             // a clue cell, 0 to 15 in the board's order
    void columnWon(int column, Team team); // 0 to 3 for A to D
    void finalWon(Team team);
    void timeUp();
    void gameEnded(const watch::GameRecord& game);
    // An award after the end changed the game's record; the record replaces the one before.
    void gameCorrected(const watch::GameRecord& game);
    void boardChanged(const watch::BoardSnapshot& board);
    void audienceChanged(const watch::AudienceFace& audience);

private:
    void changed();
    void publish();
    void hook(bool install);

    QPointer<QObject> boardWindow_; // gone with the board
    BoardSnapshot board_;
    AssociationTerms chosen_;
    GameCourse course_;
    bool scheduled_ = false;        // a notification is put off until the move is whole
    bool countdownStopped_ = false; // within the move on its way
    bool publishing_ = false;
    bool again_ = false; // a listener's own move came while it was being told of one
    int scriptListener_ = 0;
};

} // namespace watch
