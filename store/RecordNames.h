// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What each of an association's 21 records holds, by the name the editor's boxes show.
#pragma once

#include <array>
#include <string_view>

namespace store {

// Record k (from 0) holds the term named RecordNames[k]: the clues of columns A and B
// from 1 to 4, those of C and D from 4 down to 1 (top to bottom on the board), then the
// solutions of columns A to D and the final solution "R". The editor shows these names
// as its boxes' placeholders; the board's cells show the same but for the final cell,
// which is empty.
inline constexpr std::array<std::string_view, 21> RecordNames = {
    "A1", "A2", "A3", "A4", "B1", "B2", "B3", "B4", "C4", "C3", "C2",
    "C1", "D4", "D3", "D2", "D1", "A",  "B",  "C",  "D",  "R",
};

// The console's editor names the final solution's box so, where the game's editor fills
// it with "R".
inline constexpr std::string_view FinalBoxLabel = "Konacno";

// The first part of every association file's name: "pojmovi3.txt" holds association 3.
inline constexpr std::string_view AssociationPrefix = "pojmovi";

} // namespace store
