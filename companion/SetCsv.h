// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A set of associations as one CSV file: a row per association, a column per box.
#pragma once

#include "companion/SetFolder.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace companion {

// The header: the number, then each column's clues from the outside in and its
// solution, then the final solution. The terms' columns are the editor's box names
// but "konacno" for "R".
inline constexpr std::array<std::string_view, 22> CsvColumns = {
    "broj", "A1", "A2", "A3", "A4", "A",  "B1", "B2", "B3", "B4", "B",
    "C1",   "C2", "C3", "C4", "C",  "D1", "D2", "D3", "D4", "D",  "konacno",
};

// The set as UTF-8 CSV with a byte-order mark (so that spreadsheets take it for
// UTF-8), commas and CRLF line ends: the header, then one row per association. A term
// a spreadsheet would compute (beginning with =, +, - or @, perhaps after quotes)
// gets a quote before it, so that it shows as text; ReadCsvSet takes it away.
std::string ExportCsv(const std::vector<Association>& set);

// Writes ExportCsv's bytes to the file (name in UTF-8) through store::SaveWholeFile:
// the old file stays until the new one is whole, and an association file is never
// written over. Why not, empty when written.
std::string WriteCsvSet(const std::string& csvName, const std::vector<Association>& set);

// What a CSV file was read as: UTF-8 when it is well formed UTF-8, else Windows-1250,
// which spreadsheets in Serbian locales write.
enum class CsvEncoding { Utf8, Windows1250 };
std::string_view EncodingName(CsvEncoding encoding);

// A set has at most so many associations, and a read stops after so many problems.
inline constexpr std::size_t MaxSetRows = 50000;
inline constexpr std::size_t MaxProblems = 100;

struct CsvProblem {
    int line = 0;
    std::string column; // empty when the problem is the row's as a whole
    std::string why;
};

// A message for the problem: "red 3, kolona B2: duze od 20 znakova (23)".
std::string Describe(const CsvProblem& problem);

struct CsvSet {
    std::vector<Association> set;
    std::vector<int> lines;           // the line of each association of the set
    std::vector<CsvProblem> problems; // every wrong row's; the set counts only without any
    CsvEncoding encoding = CsvEncoding::Utf8;
};

// Reads a set from CSV as ExportCsv writes it or a spreadsheet saves it: UTF-8 (with
// or without a byte-order mark) or Windows-1250, comma or semicolon, rows perhaps ended
// by empty cells. Checks every row and cell: the header, the number of columns,
// numbers of digits that no other row repeats, and terms of at most 20 characters
// that Windows-1250 holds and a quiz master can type, with no letter lost to a
// question mark. UTF-16 is refused with what to do.
CsvSet ReadCsvSet(std::string_view bytes);

} // namespace companion
