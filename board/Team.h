// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two teams, and the rule of which one a cell's background gives the cell to.
#pragma once

#include "platform/Color.h"

enum class Team { None, Blue, Red };

// Who holds a cell of this background: the blue team's is exactly clAqua, the red
// team's exactly clRed; any other colour, however close, is no team's.
constexpr Team TeamOf(TColor background) {
    return background == clAqua ? Team::Blue : background == clRed ? Team::Red : Team::None;
}
