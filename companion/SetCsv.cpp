// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A set of associations as one CSV file: a row per association, a column per box.
#include "companion/SetCsv.h"

#include "companion/Checks.h"
#include "companion/Csv.h"
#include "cyrillic/Transliteration.h"
#include "store/RecordNames.h"

#include <QSaveFile>

#include <algorithm>
#include <map>

namespace companion {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// The record that a term column fills: the box of the same name, "R" for "konacno".
std::size_t recordOfColumn(std::size_t column) {
    const std::string_view name = column + 1 == CsvColumns.size() ? "R" : CsvColumns[column];
    const auto found = std::find(store::RecordNames.begin(), store::RecordNames.end(), name);
    return std::size_t(found - store::RecordNames.begin());
}

// The first character of the text that Windows-1250 lacks, or the malformed byte.
std::string firstForeign(const std::string& utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t next = i + 1;
        while (next < utf8.size() && (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80)
            ++next;
        const std::string one = utf8.substr(i, next - i);
        if (!Utf8ToCp1250(AsUtf8(one)))
            return one;
        i = next;
    }
    return {};
}

// A cell in Serbian Cyrillic as its Latin letters (Љ: Lj), as the editors take typed
// Cyrillic; any other cell, malformed UTF-8 included, as it is.
std::string inLatin(const std::string& cell) {
    const QString text = QString::fromUtf8(cell.data(), qsizetype(cell.size()));
    const std::u32string wide = text.toStdU32String();
    if (!cyrillic::HasCyrillic(wide) || text.toStdString() != cell)
        return cell;
    return QString::fromStdU32String(cyrillic::ToLatin(wide)).toStdString();
}

// The term of a cell, or why it cannot be one.
std::string checkTerm(const std::string& typed, AnsiString& term) {
    const std::string cell = inLatin(typed);
    const auto converted = Utf8ToCp1250(AsUtf8(cell));
    if (!converted)
        return "znak \"" + firstForeign(cell) + "\" ne postoji u Windows-1250";
    term = *converted;
    if (term.size() > std::size_t(store::TermLength))
        return "duze od 20 znakova (" + std::to_string(term.size()) + ")";
    if (!std::all_of(term.begin(), term.end(),
                     [](char c) { return IsTermCharacter(static_cast<unsigned char>(c)); }))
        return "kontrolni znak (novi red, tabulator) ne moze u pojam";
    return {};
}

bool isHeader(const CsvRow& row) {
    return std::equal(row.fields.begin(), row.fields.end(), CsvColumns.begin(), CsvColumns.end());
}

std::string headerText() {
    std::string text;
    for (std::string_view column : CsvColumns)
        text += (text.empty() ? "" : ",") + std::string(column);
    return text;
}

// Reads one row into an association, adding a problem for each wrong cell.
void readRow(const CsvRow& row, std::map<std::string, int>& seen, CsvSet& read) {
    const std::size_t problemsBefore = read.problems.size();
    const auto problem = [&](std::string column, std::string why) {
        read.problems.push_back({row.line, std::move(column), std::move(why)});
    };
    if (row.fields.size() < CsvColumns.size()) {
        problem(std::string(CsvColumns[row.fields.size()]), "nedostaje kolona");
        return;
    }
    if (row.fields.size() > CsvColumns.size()) {
        problem({}, "kolona ima " + std::to_string(row.fields.size()) + " umesto " +
                        std::to_string(CsvColumns.size()));
        return;
    }
    Association association;
    const std::string& number = row.fields[0];
    if (!IsPlainNumber(number))
        problem("broj", "los broj \"" + number + "\" (od 1 do 15 cifara)");
    else if (const auto [earlier, isNew] = seen.emplace(number, row.line); !isNew)
        problem("broj", "broj " + number + " se ponavlja (vec u redu " +
                            std::to_string(earlier->second) + ")");
    association.number = number;
    for (std::size_t column = 1; column < CsvColumns.size(); ++column) {
        const std::string why =
            checkTerm(row.fields[column], association.terms[recordOfColumn(column)]);
        if (!why.empty())
            problem(std::string(CsvColumns[column]), why);
    }
    if (read.problems.size() == problemsBefore) {
        read.set.push_back(std::move(association));
        read.lines.push_back(row.line);
    }
}

} // namespace

std::string ExportCsv(const std::vector<Association>& set) {
    std::string csv(byteOrderMark);
    csv += CsvLine(std::vector<std::string>(CsvColumns.begin(), CsvColumns.end()));
    for (const Association& association : set) {
        std::vector<std::string> fields{Utf8Bytes(Cp1250ToUtf8(association.number))};
        for (std::size_t column = 1; column < CsvColumns.size(); ++column)
            fields.push_back(Utf8Bytes(Cp1250ToUtf8(association.terms[recordOfColumn(column)])));
        csv += CsvLine(fields);
    }
    return csv;
}

bool WriteCsvSet(const std::string& csvName, const std::vector<Association>& set) {
    const std::string csv = ExportCsv(set);
    QSaveFile file(QString::fromUtf8(csvName.data(), qsizetype(csvName.size())));
    // A file in a folder that takes no new files, or a device, is written as it is.
    file.setDirectWriteFallback(true);
    return file.open(QIODevice::WriteOnly) &&
           file.write(csv.data(), qint64(csv.size())) == qint64(csv.size()) && file.commit();
}

std::string Describe(const CsvProblem& problem) {
    std::string text = "red " + std::to_string(problem.line);
    if (!problem.column.empty())
        text += ", kolona " + problem.column;
    return text + ": " + problem.why;
}

CsvSet ReadCsvSet(std::string_view bytes) {
    if (bytes.starts_with(byteOrderMark))
        bytes.remove_prefix(byteOrderMark.size());
    const CsvTable table = ParseCsv(bytes);
    CsvSet read;
    if (!table.error.empty()) {
        read.problems.push_back({table.errorLine, {}, table.error});
        return read;
    }
    if (table.rows.empty() || !isHeader(table.rows.front())) {
        read.problems.push_back({table.rows.empty() ? 1 : table.rows.front().line,
                                 {},
                                 "prvi red mora biti zaglavlje " + headerText()});
        return read;
    }
    std::map<std::string, int> seen; // each number's first line
    for (std::size_t k = 1; k < table.rows.size(); ++k)
        readRow(table.rows[k], seen, read);
    if (!read.problems.empty()) {
        read.set.clear();
        read.lines.clear();
    }
    return read;
}

} // namespace companion
