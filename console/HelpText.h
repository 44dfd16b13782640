// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's own help: its keys, the board's keys and what breaks off a game.
#pragma once

#include <QString>

namespace console {

// Rich text for a message box.
QString HelpText();

} // namespace console
