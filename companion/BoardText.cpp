// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An association laid out as the board in plain text, for a terminal.
#include "companion/BoardText.h"

#include "companion/Checks.h"
#include "store/BoardLayout.h"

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

std::string BoardText(const Terms& terms) {
    // Windows-1250 has one byte per character, so the lines are laid out in it.
    std::vector<AnsiString> lines(store::BoardRows, AnsiString(lineWidth, ' '));
    for (std::size_t k = 0; k < terms.size(); ++k) {
        AnsiString cell = "[" + terms[k].substr(0, store::TermLength);
        cell.resize(cellWidth - 1, ' ');
        // A line end or other control byte of a damaged file would break the layout.
        std::replace_if(
            cell.begin(), cell.end(),
            [](char c) { return !IsTermCharacter(static_cast<unsigned char>(c)); }, '?');
        cell += ']';
        const store::BoardPlace& place = store::BoardPlaces[k];
        lines[std::size_t(place.row)].replace(columnOf(place), cellWidth, cell);
    }
    std::string text;
    for (AnsiString& line : lines) {
        line.erase(line.find_last_not_of(' ') + 1);
        text += Utf8Bytes(Cp1250ToUtf8(line)) + '\n';
    }
    return text;
}

} // namespace companion
