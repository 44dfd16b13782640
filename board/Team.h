// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The teams' colours on the board, and which team a cell's background gives the cell to.
#pragma once

#include "platform/Color.h"
#include "store/BoardLayout.h"

// The background of the team's cells and squares: clAqua for the blue team, clRed for the red.
constexpr TColor BackgroundOf(Team team) {
    return ColorOfRgb(store::LookOf(team).background);
}
// The letters on the team's cells.
constexpr TColor TextColourOf(Team team) {
    return ColorOfRgb(store::LookOf(team).text);
}

// Who holds a cell of this background: only a playing team's exact background counts;
// any other colour, however close, is no team's.
constexpr Team TeamOf(TColor background) {
    for (Team team : store::PlayingTeams) {
        if (background == BackgroundOf(team))
            return team;
    }
    return Team::None;
}
