// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The remote's moves played on the board through its own controls, as the console's typed moves
// are.
#pragma once

#include "watch/BoardSnapshot.h"

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>

namespace room {

// Plays one message of a keyed remote: {"potez":"A1"} opens a clue, {"potez":"PA"} or
// {"potez":"CK"} awards a column or the final solution (as typed in the console),
// {"start":true} presses START, {"izaberi":"3"} chooses association 3 as F6 would. What
// would break off a running game is played only with "prekini":true; without it the
// answer is the question to ask ({"vrsta":"pitanje",...}), as the console asks. Nothing
// is played while a modal window of the program is open, as the console can play
// nothing then. Returns the answer to send, empty when there is none.
QByteArray PlayRemoteMessage(const QJsonObject& message, const watch::BoardSnapshot& board);

// The numbers of the working directory's associations, in the list's order.
QStringList AssociationNumbers();

} // namespace room
