// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-FileCopyrightText: The authors of the Serbian dictionary of hunspell-sr
// SPDX-License-Identifier: GPL-3.0-or-later
// Where lj, nj and dž are two Cyrillic letters: written by scripts/cyrillic-table
// from hunspell-sr's Serbian dictionary; run it again rather than edit this file.
#include "cyrillic/TwoLetterTable.h"

namespace cyrillic {

namespace {

// One row a piece, as the script writes them.
// clang-format off
constexpr TwoLetterPiece pieceRows[] = {
    {U"^anjo", 2},
    {U"^inju", 2},
    {U"^odžar", 2},
    {U"^šenja", 3},
    {U"anjed", 1},
    {U"anjez", 1},
    {U"anjog", 1},
    {U"džalj", 0},
    {U"džanr", 0},
    {U"džd", 0},
    {U"džive", 0},
    {U"dživi", 0},
    {U"dživj", 0},
    {U"dživl", 0},
    {U"džn", 0},
    {U"edžal", 1},
    {U"edžel", 1},
    {U"feldž", 3},
    {U"injek", 1},
    {U"nadžet", 2},
    {U"nadžu", 2},
    {U"ndžej", 1},
    {U"njeng", 0},
    {U"njunkc", 0},
    {U"njunktivi", 0},
    {U"njunktivn", 0},
    {U"njunktu", 0},
    {U"njunt", 0},
    {U"nlja", 1},
    {U"odžali", 1},
    {U"onjed", 1},
    {U"onjek", 1},
    {U"onjl", 1},
    {U"onjug", 1},
    {U"onjuk", 1},
    {U"podžu", 2},
    {U"tanjug", 2},
};

constexpr std::u32string_view undecidedRows[] = {
    U"konjunktiv",
};

// clang-format on

} // namespace

const std::span<const TwoLetterPiece> TwoLetterPieces = pieceRows;
const std::span<const std::u32string_view> UndecidedWords = undecidedRows;

} // namespace cyrillic
