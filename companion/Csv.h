// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Comma-separated values (RFC 4180) as spreadsheets save them: reading and writing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace companion {

struct CsvRow {
    int line = 0; // the line the row starts on, from 1
    std::vector<std::string> fields;
};

struct CsvTable {
    std::vector<CsvRow> rows; // blank lines are left out
    int errorLine = 0;        // where the text stops being CSV; 0 when it never does
    std::string error;
};

// Reads the text, without a byte-order mark, with the separator of its first line:
// a semicolon when that line has one before any comma, otherwise a comma. Lines end
// with CRLF or LF; a quoted field may hold separators, line ends and doubled quotes.
CsvTable ParseCsv(std::string_view text);

// One line of the fields with a comma between them and CRLF at the end; a field that
// holds a comma, a quote or a line end is quoted.
std::string CsvLine(const std::vector<std::string>& fields);

} // namespace companion
