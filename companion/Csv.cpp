// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Comma-separated values (RFC 4180) as spreadsheets save them: reading and writing.
#include "companion/Csv.h"

namespace companion {

namespace {

char separatorOf(std::string_view text) {
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view first = text.substr(0, end);
    const std::size_t semicolon = first.find(';');
    return semicolon != std::string_view::npos && semicolon < first.find(',') ? ';' : ',';
}

bool isBlankRow(const CsvRow& row) {
    return row.fields.size() == 1 && row.fields[0].empty();
}

} // namespace

CsvTable ParseCsv(std::string_view text) {
    const char separator = separatorOf(text);
    CsvTable table;
    CsvRow row{1, {}};
    std::string field;
    bool quoted = false;    // inside quotes
    bool wasQuoted = false; // the field had quotes, which have closed
    int line = 1;
    const auto endRow = [&](std::size_t& i) {
        row.fields.push_back(std::move(field));
        field.clear();
        wasQuoted = false;
        if (!isBlankRow(row))
            table.rows.push_back(std::move(row));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        row = CsvRow{++line, {}};
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
                wasQuoted = true;
            } else {
                if (c == '\n')
                    ++line;
                field += c;
            }
        } else if (c == separator) {
            row.fields.push_back(std::move(field));
            field.clear();
            wasQuoted = false;
        } else if (c == '\r' || c == '\n') {
            endRow(i);
        } else if (wasQuoted) {
            table.errorLine = line;
            table.error = "znak posle zatvorenog navodnika";
            return table;
        } else if (c == '"' && field.empty()) {
            quoted = true;
        } else {
            field += c;
        }
    }
    if (quoted) {
        table.errorLine = row.line;
        table.error = "navodnik nije zatvoren";
        return table;
    }
    row.fields.push_back(std::move(field));
    if (!isBlankRow(row))
        table.rows.push_back(std::move(row));
    return table;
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
