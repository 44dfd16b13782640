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
    // The fields up to the last that holds anything: spreadsheets end rows with empty
    // fields for columns used elsewhere, and write rows of separators only.
    std::vector<std::string> fields;
    int width = 0; // how many fields the row had, those empty ones included
};

// Reads the text a row at a time, so that what it holds follows one row, not the file.
// The text has no byte-order mark; its separator is that of its first line: a semicolon
// when that line has one before any comma, otherwise a comma. Lines end with CRLF or
// LF; a quoted field may hold separators, line ends and doubled quotes.
class CsvReader {
public:
    // Fields a row may hold up to its last non-empty one.
    static constexpr std::size_t MaxFields = 1000;

    explicit CsvReader(std::string_view text);

    // The next row that holds anything (blank rows and rows of empty fields are left
    // out); false at the end, or where the text stops being CSV, Error then saying why.
    bool Next(CsvRow& row);
    int ErrorLine() const { return errorLine_; }
    const std::string& Error() const { return error_; }

private:
    bool fail(int line, std::string why);

    std::string_view text_;
    char separator_ = ',';
    std::size_t at_ = 0;
    int line_ = 1;
    int errorLine_ = 0;
    std::string error_;
};

// One line of the fields with a comma between them and CRLF at the end; a field that
// holds a comma, a quote or a line end is quoted.
std::string CsvLine(const std::vector<std::string>& fields);

} // namespace companion
