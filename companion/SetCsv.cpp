// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A set of associations as one CSV file: a row per association, a column per box.
#include "companion/SetCsv.h"

#include "companion/Checks.h"
#include "companion/Csv.h"
#include "cyrillic/Transliteration.h"
#include "store/RecordNames.h"
#include "store/WholeFileSave.h"

#include <QList>
#include <QString>
#include <QStringDecoder>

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

// A spreadsheet computes a cell that begins so; an export puts a quote before it, as
// spreadsheets mark text, and an import takes that quote away again.
bool isFormulaStart(std::string_view term) {
    const std::size_t first = term.find_first_not_of('\'');
    return first != std::string_view::npos &&
           std::string_view("=+-@").find(term[first]) != std::string_view::npos;
}

std::string withoutFormula(std::string_view term) {
    if (term.starts_with('\'') && isFormulaStart(term))
        term.remove_prefix(1);
    return std::string(term);
}

std::string asText(std::string_view term) {
    return isFormulaStart(term) ? "'" + std::string(term) : std::string(term);
}

// A cell's text in Windows-1250: as it is in a Windows-1250 file; from a UTF-8 one (which
// Qt has found well formed) character by character, or the first character that
// Windows-1250 lacks, in `foreign`.
std::optional<AnsiString> cp1250Of(const std::string& cell, CsvEncoding encoding,
                                   std::string& foreign) {
    if (encoding == CsvEncoding::Windows1250 ||
        std::all_of(cell.begin(), cell.end(), [](char c) { return (c & 0x80) == 0; }))
        return cell;
    AnsiString term;
    const QString text = QString::fromUtf8(cell.data(), qsizetype(cell.size()));
    for (const char32_t c : text.toUcs4()) {
        const auto byte = UnicodeToCp1250(c);
        if (!byte) {
            foreign = QString::fromUcs4(&c, 1).toStdString();
            return std::nullopt;
        }
        term += static_cast<char>(*byte);
    }
    return term;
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
std::string checkTerm(const std::string& typed, CsvEncoding encoding, AnsiString& term) {
    // Cyrillic can come only in UTF-8; it is taken as its Latin letters.
    const std::string cell = encoding == CsvEncoding::Windows1250 ? typed : inLatin(typed);
    std::string foreign;
    const auto converted = cp1250Of(withoutFormula(cell), encoding, foreign);
    if (!converted)
        return "znak \"" + foreign + "\" ne postoji u Windows-1250";
    term = *converted;
    if (term.size() > std::size_t(store::TermLength))
        return "duze od 20 znakova (" + std::to_string(term.size()) + ")";
    if (!std::all_of(term.begin(), term.end(),
                     [](char c) { return IsTermCharacter(static_cast<unsigned char>(c)); }))
        return "kontrolni znak (novi red, tabulator) ne moze u pojam";
    if (HasLostLetter(term))
        return std::string(LostLetterWhy) + "; sacuvajte CSV kao UTF-8";
    return {};
}

// Whether the bytes are well-formed UTF-8, as Qt's decoder finds them: no overlong
// forms, no surrogates, nothing past U+10FFFF.
bool isWellFormedUtf8(std::string_view bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    constexpr std::size_t piece = 1 << 20; // bounded memory for a large file
    const auto continues = [&](std::size_t k) {
        return (static_cast<unsigned char>(bytes[k]) & 0xC0) == 0x80;
    };
    for (std::size_t at = 0; at < bytes.size();) {
        // A piece ends before a character that goes on into the next piece.
        std::size_t end = std::min(bytes.size(), at + piece);
        while (end < bytes.size() && end > at + 1 && continues(end))
            --end;
        const QString text = decoder.decode(QByteArrayView(bytes.data() + at, qsizetype(end - at)));
        if (decoder.hasError())
            return false;
        at = end;
    }
    return true;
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

// A cell as a message shows it, in UTF-8.
std::string shownCell(const std::string& cell, CsvEncoding encoding) {
    return encoding == CsvEncoding::Utf8 ? cell : Utf8Bytes(Cp1250ToUtf8(cell));
}

// Reads one row into an association, adding a problem for each wrong cell.
void readRow(CsvRow row, CsvEncoding encoding, std::map<std::string, int>& seen, CsvSet& read) {
    const std::size_t problemsBefore = read.problems.size();
    const auto problem = [&](std::string column, std::string why) {
        read.problems.push_back({row.line, std::move(column), std::move(why)});
    };
    if (std::size_t(row.width) < CsvColumns.size()) {
        problem(std::string(CsvColumns[std::size_t(row.width)]), "nedostaje kolona");
        return;
    }
    if (row.fields.size() > CsvColumns.size()) {
        problem({}, "kolona ima " + std::to_string(row.fields.size()) + " umesto " +
                        std::to_string(CsvColumns.size()));
        return;
    }
    row.fields.resize(CsvColumns.size()); // the empty cells at the row's end
    Association association;
    const std::string& number = row.fields[0];
    if (!IsPlainNumber(number))
        problem("broj", "los broj \"" + shownCell(number, encoding) + "\" (od 1 do 15 cifara)");
    else if (const auto [earlier, isNew] = seen.emplace(number, row.line); !isNew)
        problem("broj", "broj " + number + " se ponavlja (vec u redu " +
                            std::to_string(earlier->second) + ")");
    association.number = number;
    for (std::size_t column = 1; column < CsvColumns.size(); ++column) {
        const std::string why =
            checkTerm(row.fields[column], encoding, association.terms[recordOfColumn(column)]);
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
            fields.push_back(
                asText(Utf8Bytes(Cp1250ToUtf8(association.terms[recordOfColumn(column)]))));
        csv += CsvLine(fields);
    }
    return csv;
}

std::string WriteCsvSet(const std::string& csvName, const std::vector<Association>& set) {
    return store::SaveWholeFile(csvName, ExportCsv(set));
}

std::string_view EncodingName(CsvEncoding encoding) {
    return encoding == CsvEncoding::Utf8 ? "UTF-8" : "Windows-1250";
}

std::string Describe(const CsvProblem& problem) {
    std::string text = "red " + std::to_string(problem.line);
    if (!problem.column.empty())
        text += ", kolona " + problem.column;
    return text + ": " + problem.why;
}

CsvSet ReadCsvSet(std::string_view bytes) {
    CsvSet read;
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        read.problems.push_back({1, {}, "datoteka je u UTF-16; sacuvajte je kao CSV (UTF-8)"});
        return read;
    }
    if (bytes.starts_with(byteOrderMark))
        bytes.remove_prefix(byteOrderMark.size());
    read.encoding = isWellFormedUtf8(bytes) ? CsvEncoding::Utf8 : CsvEncoding::Windows1250;
    CsvReader reader(bytes);
    CsvRow row;
    const bool any = reader.Next(row);
    if (!any && !reader.Error().empty()) {
        read.problems.push_back({reader.ErrorLine(), {}, reader.Error()});
        return read;
    }
    if (!any || !isHeader(row)) {
        read.problems.push_back(
            {any ? row.line : 1, {}, "prvi red mora biti zaglavlje " + headerText()});
        return read;
    }
    std::map<std::string, int> seen; // each number's first line
    std::size_t rows = 0;
    while (reader.Next(row)) {
        if (++rows > MaxSetRows) {
            read.problems.push_back({row.line,
                                     {},
                                     "vise od " + std::to_string(MaxSetRows) +
                                         " asocijacija; podelite skup na vise datoteka"});
            break;
        }
        if (read.problems.size() >= MaxProblems) {
            read.problems.push_back({row.line, {}, "previse gresaka; dalje se ne proverava"});
            break;
        }
        readRow(std::move(row), read.encoding, seen, read);
    }
    if (!reader.Error().empty())
        read.problems.push_back({reader.ErrorLine(), {}, reader.Error()});
    if (!read.problems.empty()) {
        read.set.clear();
        read.lines.clear();
    }
    return read;
}

} // namespace companion
