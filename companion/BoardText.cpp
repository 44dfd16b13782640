// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An association laid out as the board in plain text, for a terminal.
#include "companion/BoardText.h"

#include "companion/Checks.h"
#include "cyrillic/Transliteration.h"
#include "store/BoardLayout.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace companion {

namespace {

constexpr std::size_t cellWidth = store::TermLength + 2; // the term in brackets
constexpr std::size_t stepWidth = 2;
constexpr std::size_t lineWidth = 2 * (cellWidth + 4 * stepWidth) + 2;

std::size_t columnOf(const store::BoardPlace& place) {
    const std::size_t inset = std::size_t(place.step) * stepWidth;
    switch (place.side) {
    case store::Side::Left:
        return inset;
    case store::Side::Right:
        return lineWidth - inset - cellWidth;
    case store::Side::Centre:
        break;
    }
    return (lineWidth - cellWidth) / 2;
}

} // namespace

std::string BoardText(const Terms& terms, bool cyrillic) {
    // Laid out by characters, each a column of the terminal.
    std::vector<std::u32string> lines(store::BoardRows, std::u32string(lineWidth, U' '));
    for (std::size_t k = 0; k < terms.size(); ++k) {
        AnsiString term = terms[k].substr(0, store::TermLength);
        // A line end or other control byte of a damaged file would break the layout.
        std::replace_if(
            term.begin(), term.end(),
            [](char c) { return !IsTermCharacter(static_cast<unsigned char>(c)); }, '?');
        std::u32string cell;
        for (char c : term)
            cell += Cp1250ToUnicode(static_cast<unsigned char>(c));
        if (cyrillic)
            cell = cyrillic::ToCyrillic(cell);
        cell = U"[" + cell;
        cell.resize(cellWidth - 1, U' ');
        cell += U']';
        const store::BoardPlace& place = store::BoardPlaces[k];
        lines[std::size_t(place.row)].replace(columnOf(place), cellWidth, cell);
    }
    std::string text;
    for (std::u32string& line : lines) {
        line.erase(line.find_last_not_of(U' ') + 1);
        text += QString::fromStdU32String(line).toStdString() + '\n';
    }
    return text;
}

} // namespace companion
