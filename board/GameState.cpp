// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The values that the board and its commands share, at their start values.
#include "board/GameState.h"

#include "store/RecordNames.h"

namespace {
constexpr int initialGameDuration = 300;
}

int GameDuration = initialGameDuration;
int TimeLeft = 0;
int LoadCounter = 0;
int FirstPaint = 1;
int AppInactive = 1;
const AnsiString FilePrefix(store::AssociationPrefix);

void RestoreInitialGameState() {
    GameDuration = initialGameDuration;
    TimeLeft = 0;
    LoadCounter = 0;
    FirstPaint = 1;
    AppInactive = 1;
}
