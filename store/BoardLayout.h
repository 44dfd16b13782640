// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where each record's term lies on the board, and how the two teams are named and coloured.
#pragma once

#include "store/AssociationRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Every part of the game names a team so, from the store up to the console.
enum class Team { None, Blue, Red };

namespace store {

enum class Side { Left, Right, Centre };

// The board is eleven rows: columns A and B from the top (clue 1 outermost, then the
// solution), the final solution alone in the middle row, then the solutions of C and
// D and their clues from 4 out to 1. Each clue sits one step further in than the one
// outside it; the column solutions four steps in.
struct BoardPlace {
    int row = 0;
    Side side = Side::Left;
    int step = 0;
};

inline constexpr int BoardRows = 11;
inline constexpr int FinalRecord = 20;
inline constexpr int FirstSolutionRecord = 16;

// By record, in the order of store::RecordNames; the board's cells are in the same order.
inline constexpr std::array<BoardPlace, RecordCount> BoardPlaces = {{
    {0, Side::Left, 0},   {1, Side::Left, 1},  {2, Side::Left, 2},  {3, Side::Left, 3},   // A1-A4
    {0, Side::Right, 0},  {1, Side::Right, 1}, {2, Side::Right, 2}, {3, Side::Right, 3},  // B1-B4
    {7, Side::Left, 3},   {8, Side::Left, 2},  {9, Side::Left, 1},  {10, Side::Left, 0},  // C4-C1
    {7, Side::Right, 3},  {8, Side::Right, 2}, {9, Side::Right, 1}, {10, Side::Right, 0}, // D4-D1
    {4, Side::Left, 4},   {4, Side::Right, 4}, {6, Side::Left, 4},  {6, Side::Right, 4},  // A-D
    {5, Side::Centre, 0},                                                                 // R
}};

inline constexpr int FinalRow = BoardPlaces[FinalRecord].row;

// A team as every window, file and printout shows it. Colours are 0xRRGGBB.
struct TeamLook {
    std::string_view name;        // as the score's rows and the squares' names for screen readers
    std::string_view word;        // in the journal, the exports and the console's sentences
    char letter = 0;              // typed in the console before a column letter ("PA")
    std::uint32_t background = 0; // of the team's cells and squares, on the board and the console
    std::uint32_t text = 0;       // of the letters on the team's cells
    std::uint32_t print = 0;      // of the team's cells in the evening's PDF
};

// By Team; Team::None has no name, word, letter or colours.
inline constexpr std::array<TeamLook, 3> Teams = {{
    {},
    {"Plavi", "plavi", 'P', 0x00FFFF, 0x000000, 0x00FFFF},
    {"Crveni", "crveni", 'C', 0xFF0000, 0xFFFFFF, 0xFF9696},
}};

// The two teams that play, blue first as the score lists them.
inline constexpr std::array<Team, 2> PlayingTeams = {Team::Blue, Team::Red};

constexpr const TeamLook& LookOf(Team team) {
    return Teams[static_cast<std::size_t>(team)];
}

} // namespace store
