// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What is wrong with an association file, as a quiz master needs to know before a show.
#include "companion/Checks.h"

#include "store/AssociationReader.h"
#include "store/RecordNames.h"

#include <QChar>

#include <algorithm>
#include <cstdio>

namespace companion {

namespace {

std::string hex(unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

// The game opens a file for reading and writing; a file it may not write, or whose
// name has no Windows-1250 form, it cannot open.
bool gameOpens(const SetFile& file) {
    const auto number = Utf8ToCp1250(AsUtf8(file.shownNumber));
    return number && store::AssociationReader::Open(
                         store::AssociationFileName(AnsiString(store::AssociationPrefix), *number));
}

void checkRecords(const SetFile& file, std::vector<std::string>& problems) {
    for (int k = 0; k < store::RecordCount; ++k) {
        const std::string name(store::RecordNames[std::size_t(k)]);
        const std::size_t start = std::size_t(k) * store::RecordSize;
        if (start >= file.bytes.size())
            break; // a short file's missing records are its size problem
        const std::string_view record =
            std::string_view(file.bytes).substr(start, store::RecordSize);
        const AnsiString& term = file.association.terms[std::size_t(k)];
        if (record.size() == store::RecordSize && record.find('\0') == std::string_view::npos)
            problems.push_back(name + ": zapis nema zavrsnu nulu");
        switch (UnfinishedTerm(term, k)) {
        case Unfinished::Blank:
            problems.push_back(name + ": prazan pojam");
            break;
        case Unfinished::BoxName:
            problems.push_back(name + ": ostala je oznaka polja iz editora");
            break;
        case Unfinished::No:
            break;
        }
        if (HasLostLetter(term))
            problems.push_back(name + ": " + LostLetterWhy);
        const auto bad = std::find_if(term.begin(), term.end(), [](char c) {
            return !IsTermCharacter(static_cast<unsigned char>(c));
        });
        if (bad != term.end())
            problems.push_back(name + ": bajt " + hex(static_cast<unsigned char>(*bad)) +
                               " nije znak Windows-1250");
    }
}

} // namespace

bool IsTermCharacter(unsigned char byte) {
    constexpr std::string_view unassigned = "\x81\x83\x88\x90\x98";
    return byte >= 0x20 && byte != 0x7F && unassigned.find(char(byte)) == std::string_view::npos;
}

bool HasLostLetter(const AnsiString& term) {
    for (std::size_t k = term.find('?'); k != AnsiString::npos && k + 1 < term.size();
         k = term.find('?', k + 1)) {
        const char32_t next = Cp1250ToUnicode(static_cast<unsigned char>(term[k + 1]));
        if (QChar(char16_t(next)).isLetter())
            return true;
    }
    return false;
}

Unfinished UnfinishedTerm(const AnsiString& term, int record) {
    // Windows-1250's white space: the space, the no-break space, tabulators and line ends.
    if (term.find_first_not_of(" \xA0\t\n\v\f\r") == AnsiString::npos)
        return Unfinished::Blank;
    const bool ownName = term == store::RecordNames[std::size_t(record)] ||
                         (record == store::RecordCount - 1 && term == store::FinalBoxLabel);
    return ownName ? Unfinished::BoxName : Unfinished::No;
}

std::vector<std::string> ProblemsOf(const SetFile& file) {
    if (!file.unreadable.empty())
        return {file.unreadable};
    std::vector<std::string> problems;
    if (!gameOpens(file))
        problems.push_back("igra je ne moze otvoriti (samo za citanje ili ime bez Windows-1250)");
    if (file.size != store::FileSize)
        problems.push_back("velicina " + std::to_string(file.size) + " bajtova umesto " +
                           std::to_string(store::FileSize));
    checkRecords(file, problems);
    return problems;
}

} // namespace companion
