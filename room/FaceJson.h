// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board's two faces as the pages read them: JSON text for the audience and for the remote.
#pragma once

#include "watch/BoardSnapshot.h"

#include <QByteArray>
#include <QStringList>

namespace room {

// {"vrsta":"publika", "celije":[{"tekst","pozadina","boja","izgled"} x21], "faza",
// "vreme", "trajanje"}: the audience's face and nothing more.
QByteArray AudienceJson(const watch::AudienceFace& face);

// The quiz master's face for a keyed remote: the audience's fields, each cell's term,
// whether the board takes its click, the ten squares, START, the lock, the chosen file
// and the numbers of the folder's associations.
QByteArray RemoteJson(const watch::BoardSnapshot& board, const QStringList& numbers);

} // namespace room
