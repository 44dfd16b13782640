// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Comma-separated values (RFC 4180) as spreadsheets save them: reading and writing.
#include "companion/Csv.h"

namespace companion {

namespace {

// Only the first line counts: with no line end, find_first_of gives npos and the whole text is
// taken. A missing comma also gives npos, so any semicolon wins. "a;b,c" gives ';', while "a,b;c"
// and "a b" give ','.
char separatorOf(std::string_view text) {
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view first = text.substr(0, end);
    const std::size_t semicolon = first.find(';');
    return semicolon != std::string_view::npos && semicolon < first.find(',') ? ';' : ',';
}

} // namespace

CsvReader::CsvReader(std::string_view text) : text_(text), separator_(separatorOf(text)) {}

// Moving at_ to the end makes every later Next return false at once, so one error ends the
// reading; returning false lets callers return this call directly.
bool CsvReader::fail(int line, std::string why) {
    errorLine_ = line;
    error_ = std::move(why);
    at_ = text_.size();
    return false;
}

bool CsvReader::Next(CsvRow& row) {
    while (at_ < text_.size()) {
        row = CsvRow{line_, {}, 0};
        std::string field;
        bool quoted = false;    // inside quotes
        bool wasQuoted = false; // the field had quotes, which have closed
        int emptyFields = 0;    // empty fields not yet stored: they may end the row
        bool rowEnded = false;
        // Every field adds to width, but an empty one is stored only as padding once a later
        // non-empty field follows, so empty fields at the end are dropped: "a,,b,," gives {a, "",
        // b} with width 5. A quoted "" counts as empty. False once more than MaxFields are stored.
        const auto endField = [&] {
            ++row.width;
            if (field.empty()) {
                ++emptyFields;
            } else {
                row.fields.resize(row.fields.size() + std::size_t(emptyFields));
                emptyFields = 0;
                row.fields.push_back(std::move(field));
            }
            field.clear();
            wasQuoted = false;
            return row.fields.size() <= MaxFields;
        };
        for (; at_ < text_.size() && !rowEnded; ++at_) {
            const char c = text_[at_];
            if (quoted) {
                // A doubled quote inside quotes is one quote; the ++at_ here and the loop's own
                // step pass both of them.
                if (c == '"' && at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                    field += '"';
                    ++at_;
                } else if (c == '"') {
                    quoted = false;
                    wasQuoted = true;
                } else {
                    // A line end inside quotes still advances line_, so later rows keep their true
                    // line numbers while this row keeps the line it started on.
                    if (c == '\n')
                        ++line_;
                    field += c;
                }
            } else if (c == separator_) {
                if (!endField())
                    return fail(row.line, "vise od " + std::to_string(MaxFields) + " kolona");
            } else if (c == '\r' || c == '\n') {
                // CRLF is one line end, and a lone CR or LF also ends the row; the loop's step
                // passes the last byte before rowEnded stops it.
                if (c == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n')
                    ++at_;
                ++line_;
                rowEnded = true;
            } else if (wasQuoted) {
                return fail(line_, "znak posle zatvorenog navodnika");
            } else if (c == '"' && field.empty()) {
                quoted = true;
            } else {
                field += c;
            }
        }
        if (quoted)
            return fail(row.line, "navodnik nije zatvoren");
        if (!endField())
            return fail(row.line, "vise od " + std::to_string(MaxFields) + " kolona");
        // A blank line or a row of separators stores no field, so it is skipped by reading on.
        if (!row.fields.empty())
            return true;
    }
    return false;
}

std::string CsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const std::string& field = fields[k];
        if (k > 0)
            line += ',';
        if (field.find_first_of(",\"\r\n") == std::string::npos) {
            line += field;
            continue;
        }
        line += '"';
        // Quotes are doubled inside the quoted field: say "hi" is written as "say ""hi""".
        for (char c : field) {
            if (c == '"')
                line += '"';
            line += c;
        }
        line += '"';
    }
    return line + "\r\n";
}

} // namespace companion
