// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text from the set's files made safe to print in a terminal.
#pragma once

#include <string>
#include <string_view>

namespace companion {

// The UTF-8 text with every control character shown escaped, so that a term or a name
// read from a file cannot move the cursor, clear the screen or retitle the window:
// an escape as \x1B, a C1 control as \u009B, a byte that is not UTF-8 as \xFF. A
// backslash stays as it is; nothing else changes.
std::string Escaped(std::string_view utf8);

} // namespace companion
