// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the words in which lj, nj or dž are two Cyrillic letters.
#pragma once

#include <span>
#include <string_view>

namespace cyrillic {

// A piece of a word, in lower-case Latin, with where its pair (lj, nj or dž) starts. A
// piece that starts with ^ stands only at the start of a word, and its ^ counts in `at`.
struct TwoLetterPiece {
    std::u32string_view piece;
    int at = 0;
};

// Wherever a piece lies over a pair, the pair is two Cyrillic letters (нј, not њ). Written
// by scripts/cyrillic-table from the Serbian dictionary; nothing reads a dictionary at
// run time.
extern const std::span<const TwoLetterPiece> TwoLetterPieces;
// The dictionary's words with two letters that no piece tells apart from a word writing
// them as one (konjunktiv, konjunktiva); they are written with the one letter.
extern const std::span<const std::u32string_view> UndecidedWords;

} // namespace cyrillic
