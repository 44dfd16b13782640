// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Removes the remote's address file when a signal ends the program, so none outlives it.
#pragma once

#include <QString>

namespace room {

// From now on SIGTERM, SIGINT or SIGHUP first removes the file at path, then ends the
// program as it would have ended it anyway; an empty path forgets the file. The signals'
// actions are taken over at the first call and handed back as they were when they come.
void RemoveAtEndingSignal(const QString& path);

} // namespace room
