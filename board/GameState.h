// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The values that the board and its commands share for the whole run.
#pragma once

#include "platform/Text.h"
#include "store/AssociationRecord.h"

// Values that the board and its commands share for the whole run. None is saved:
// every start of the program begins from the initial values.

// Length of a game in seconds; only a confirmed duration (F7) changes it.
extern int GameDuration;
// Seconds left in the running game.
extern int TimeLeft;
// Record counter of the association loader: 0 after a failed open, LoadedAll after a
// load.
extern int LoadCounter;
// The loader counts records from 1 and stops one past the last.
inline constexpr int LoadedAll = store::RecordCount + 1;
// 1 until the first paint made while the program is active has reset the board.
extern int FirstPaint;
// 1 while another program is the active one.
extern int AppInactive;
// First part of every association file name that the board chooses.
extern const AnsiString FilePrefix;

// Puts every value back to what a fresh start of the program has.
void RestoreInitialGameState();
