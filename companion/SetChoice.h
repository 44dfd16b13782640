// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which associations an export or a print of the set takes, and why it leaves out the others.
#pragma once

#include "companion/SetFolder.h"

#include <string>
#include <vector>

namespace companion {

// An export must give only what an import takes back, so it takes numbers of digits
// alone; a print takes every association it can read.
enum class SetUse { Export, Print };

struct SetChoice {
    std::vector<Association> set;     // in the list's order, or in the order named
    std::vector<std::string> leftOut; // one a file left out: "pojmovix.txt: broj nije od cifara"
};

// The associations of the numbers named (UTF-8, as typed), or with none named of every
// file the working directory lists, in the list's order. A file that cannot be read is
// left out, and for an export a number that is not of digits; a number named that has
// no Windows-1250 form is left out too. zazezovovad-set and the console both choose so.
SetChoice ChooseSet(const std::vector<std::string>& numbers, SetUse use);

} // namespace companion
