// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game watch: follows the board and tells any number of listeners what each move did.
#include "watch/GameWatch.h"

#include "board/Unit1.h"
#include "platform/HandlerRun.h"
#include "platform/QtBridge.h"
#include "platform/TermScript.h"
#include "watch/BoardReading.h"

#include <QWidget>

#include <utility>

namespace watch {

// Hooks go in before the first read, so no change after that read is missed. The first Follow only
// primes the course with the board as found: its events are dropped, and nothing is emitted for
// the state at construction.
GameWatch::GameWatch() : boardWindow_(Form1->Widget()) {
    hook(true);
    // Terms shown in another script change the board's face even where no cell shows one.
    scriptListener_ = FollowTermScript([this] { changed(); });
    chosen_ = ReadAssociationFile(Form1->Edit1->Text());
    board_ = ReadBoard(chosen_);
    course_.Follow(board_, QDateTime::currentDateTime());
}

GameWatch::~GameWatch() {
    StopFollowingTermScript(scriptListener_);
    if (boardWindow_)
        hook(false);
}

// Every panel (its colour, caption, font and lock), START and the countdown.
void GameWatch::hook(bool install) {
    // When uninstalling, the handler is empty, so the same loop clears OnChange on every panel and
    // on START.
    const TNotifyEvent follow = install ? TNotifyEvent([this](TObject*) { changed(); }) : nullptr;
    for (const auto& component : Form1->Components()) {
        if (auto* panel = dynamic_cast<TPanel*>(component.get()))
            panel->OnChange = follow;
    }
    Form1->SpeedButton1->OnChange = follow;
    Form1->Timer1->OnChange = !install ? TNotifyEvent() : [this](TObject*) {
        // The flag stays set once the timer is seen disabled in a move. If START stops and
        // restarts the countdown before publish, publish sees the stop and an enabled timer, and
        // reports a restart.
        countdownStopped_ = countdownStopped_ || !Form1->Timer1->Enabled();
        changed();
    };
}

// Each handler of one move calls this, but only the first call schedules a publish, which runs
// after the move's handlers. QPointer drops the call if the watch was destroyed meanwhile.
void GameWatch::changed() {
    if (scheduled_)
        return;
    scheduled_ = true;
    AfterHandlers([self = QPointer<GameWatch>(this)] {
        if (self)
            self->publish();
    });
}

void GameWatch::RereadChosen() {
    if (!boardWindow_)
        return;
    chosen_ = ReadAssociationFile(Form1->Edit1->Text());
    changed();
}

// If a listener's own move runs publish while signals are going out, the nested call only sets
// again_. The outer loop then makes another pass and reads the board afresh.
void GameWatch::publish() {
    if (!boardWindow_)
        return;
    if (publishing_) {
        again_ = true;
        return;
    }
    publishing_ = true;
    do {
        again_ = false;
        // This is cleared per pass, so changes made by listeners during emission schedule a new
        // notification.
        scheduled_ = false;
        const bool restarted = std::exchange(countdownStopped_, false) && Form1->Timer1->Enabled();
        // The file is reread only when the name in Edit1 differs from the one last read.
        if (ToQString(Form1->Edit1->Text()) != chosen_.fileName)
            chosen_ = ReadAssociationFile(Form1->Edit1->Text());
        const BoardSnapshot now = ReadBoard(chosen_);
        const GameEvents events = course_.Follow(now, QDateTime::currentDateTime(), restarted);
        // Stored before any signal, so listeners calling Board() see the state they are told of.
        board_ = now;
        if (events.chosenChanged)
            emit chosenChanged(board_.chosenFile);
        if (events.locked)
            emit lockChanged(*events.locked);
        if (events.started)
            emit gameStarted(*events.started);
        if (events.tick)
            emit tick(*events.tick);
        for (int cell : events.cluesOpened)
            emit clueOpened(cell);
        for (const auto& [column, team] : events.columnsWon)
            emit columnWon(column, team);
        if (events.finalWon != Team::None)
            emit finalWon(events.finalWon);
        if (events.timeUp)
            emit timeUp();
        if (events.ended)
            emit gameEnded(*events.ended);
        if (events.corrected)
            emit gameCorrected(*events.corrected);
        if (events.boardChanged)
            emit boardChanged(board_);
        if (events.audienceChanged)
            emit audienceChanged(AudienceFaceOf(board_));
    } while (again_);
    publishing_ = false;
}

} // namespace watch
