// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An association laid out as the board in plain text, for a terminal.
#pragma once

#include "companion/SetFolder.h"

#include <string>

namespace companion {

// Eleven lines (UTF-8, each ended by a line feed) with every term in brackets where
// its cell is on the board, the final solution in the middle line; with cyrillic, the
// terms in Serbian Cyrillic.
std::string BoardText(const Terms& terms, bool cyrillic = false);

} // namespace companion
