// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Serbian Latin to Serbian Cyrillic by the Serbian rules, and Cyrillic back to Latin.
#include "cyrillic/Transliteration.h"

#include "cyrillic/TwoLetterTable.h"

#include <algorithm>
#include <array>

namespace cyrillic {

namespace {

// The Serbian alphabet in Cyrillic order, lower case, with each letter's Latin; the
// capitals are 0x20 (0x50 for ђ, ј, љ, њ, ћ, џ) below their small letters.
struct Letter {
    char32_t cyrillic;
    std::u32string_view latin;
};
constexpr std::array<Letter, 30> Alphabet = {{
    {U'а', U"a"}, {U'б', U"b"},  {U'в', U"v"}, {U'г', U"g"}, {U'д', U"d"},  {U'ђ', U"đ"},
    {U'е', U"e"}, {U'ж', U"ž"},  {U'з', U"z"}, {U'и', U"i"}, {U'ј', U"j"},  {U'к', U"k"},
    {U'л', U"l"}, {U'љ', U"lj"}, {U'м', U"m"}, {U'н', U"n"}, {U'њ', U"nj"}, {U'о', U"o"},
    {U'п', U"p"}, {U'р', U"r"},  {U'с', U"s"}, {U'т', U"t"}, {U'ћ', U"ć"},  {U'у', U"u"},
    {U'ф', U"f"}, {U'х', U"h"},  {U'ц', U"c"}, {U'ч', U"č"}, {U'џ', U"dž"}, {U'ш', U"š"},
}};

char32_t capitalCyrillic(char32_t small) {
    return small >= U'ѐ' ? small - 0x50 : small - 0x20;
}

char32_t smallCyrillic(char32_t letter) {
    if (letter >= U'Ѐ' && letter <= U'Џ')
        return letter + 0x50;
    if (letter >= U'А' && letter <= U'Я')
        return letter + 0x20;
    return letter;
}

// The small Latin letter of a letter of the Serbian Latin alphabet (and of any other).
char32_t smallLatin(char32_t letter) {
    if (letter >= U'A' && letter <= U'Z')
        return letter + 0x20;
    switch (letter) {
    case U'Č':
        return U'č';
    case U'Ć':
        return U'ć';
    case U'Š':
        return U'š';
    case U'Ž':
        return U'ž';
    case U'Đ':
        return U'đ';
    default:
        return letter;
    }
}

bool isCapital(char32_t letter) {
    return smallLatin(letter) != letter || smallCyrillic(letter) != letter;
}

bool isLetter(char32_t c) {
    return isCapital(c) || (c >= U'a' && c <= U'z') || smallCyrillic(c) != c ||
           (c >= U'а' && c <= U'џ') || c == U'č' || c == U'ć' || c == U'š' || c == U'ž' ||
           c == U'đ';
}

// The Cyrillic small letter of a small Latin letter or pair, if it has one.
const Letter* letterOfLatin(std::u32string_view small) {
    const auto found = std::find_if(Alphabet.begin(), Alphabet.end(),
                                    [&](const Letter& letter) { return letter.latin == small; });
    return found == Alphabet.end() ? nullptr : &*found;
}

// Whether a piece of the table lies over the pair at `at` of the small-letter text.
bool twoLetters(std::u32string_view small, std::size_t at) {
    return std::any_of(TwoLetterPieces.begin(), TwoLetterPieces.end(), [&](const auto& row) {
        const bool anchored = row.piece.front() == U'^';
        const std::u32string_view piece = anchored ? row.piece.substr(1) : row.piece;
        const std::size_t back = std::size_t(row.at) - (anchored ? 1 : 0);
        if (back > at)
            return false;
        const std::size_t first = at - back;
        if (anchored && first > 0 && isLetter(small[first - 1]))
            return false;
        return small.substr(first, piece.size()) == piece;
    });
}

} // namespace

std::u32string ToCyrillic(std::u32string_view latin) {
    std::u32string small(latin);
    std::transform(small.begin(), small.end(), small.begin(), smallLatin);
    std::u32string out;
    out.reserve(latin.size());
    for (std::size_t i = 0; i < latin.size();) {
        const Letter* letter = nullptr;
        std::size_t length = 1;
        if (i + 1 < latin.size() && !twoLetters(small, i))
            letter = letterOfLatin(std::u32string_view(small).substr(i, 2));
        if (letter)
            length = 2;
        else
            letter = letterOfLatin(std::u32string_view(small).substr(i, 1));
        if (!letter) {
            out += latin[i++];
            continue;
        }
        out += isCapital(latin[i]) ? capitalCyrillic(letter->cyrillic) : letter->cyrillic;
        i += length;
    }
    return out;
}

std::u32string ToLatin(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size() + text.size() / 4);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t small = smallCyrillic(text[i]);
        const auto found =
            std::find_if(Alphabet.begin(), Alphabet.end(),
                         [&](const Letter& letter) { return letter.cyrillic == small; });
        if (found == Alphabet.end()) {
            out += text[i];
            continue;
        }
        std::u32string latin(found->latin);
        if (small != text[i]) {
            // Љ is Lj in a word of small letters and LJ in one of capitals.
            const bool capitalsAround = (i + 1 < text.size() && isCapital(text[i + 1])) ||
                                        ((i + 1 == text.size() || !isLetter(text[i + 1])) &&
                                         i > 0 && isCapital(text[i - 1]));
            for (std::size_t k = 0; k < latin.size(); ++k) {
                if (k == 0 || capitalsAround)
                    latin[k] = latin[k] == U'č'   ? U'Č'
                               : latin[k] == U'ć' ? U'Ć'
                               : latin[k] == U'š' ? U'Š'
                               : latin[k] == U'ž' ? U'Ž'
                               : latin[k] == U'đ' ? U'Đ'
                                                  : latin[k] - 0x20;
            }
        }
        out += latin;
    }
    return out;
}

bool HasCyrillic(std::u32string_view text) {
    return std::any_of(text.begin(), text.end(), [](char32_t c) {
        const char32_t small = smallCyrillic(c);
        return std::any_of(Alphabet.begin(), Alphabet.end(),
                           [&](const Letter& letter) { return letter.cyrillic == small; });
    });
}

} // namespace cyrillic
