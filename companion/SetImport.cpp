// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing associations into the working directory, one at a time or a CSV set at once.
#include "companion/SetImport.h"

#include "companion/FolderListing.h"
#include "store/AssociationWriter.h"
#include "store/Leftovers.h"
#include "store/RecordNames.h"

#include <map>
#include <sys/stat.h>

namespace companion {

namespace {

// A number's value as a spreadsheet sees it: 07 and 7 are one number to it.
std::string valueOf(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? "0" : std::string(digits.substr(first));
}

// The plain numbers of the folder's association files by their value, from one
// reading of the folder.
std::multimap<std::string, std::string> numbersByValue() {
    std::multimap<std::string, std::string> numbers;
    for (const std::string& name : ListedNames()) {
        const std::string number = *NumberOfName(name);
        if (IsPlainNumber(number))
            numbers.emplace(valueOf(number), number);
    }
    return numbers;
}

} // namespace

std::string WhyNotWritable(store::CreateProblem problem) {
    switch (problem) {
    case store::CreateProblem::None:
        break;
    case store::CreateProblem::RefusedName:
        return "ime ne moze biti ime datoteke";
    case store::CreateProblem::NotRegularFile:
        return "nije obicna datoteka";
    case store::CreateProblem::ReadOnly:
        return "samo za citanje";
    case store::CreateProblem::FolderRefused:
        return "fascikla ne prima nove datoteke";
    case store::CreateProblem::OpenFailed:
        return "ne moze se otvoriti";
    }
    return {};
}

std::string WriteAssociation(const Association& association) {
    const store::CreateResult file = store::AssociationWriter::Create(
        store::AssociationFileName(std::string(store::AssociationPrefix), association.number));
    if (!file)
        return WhyNotWritable(file.problem);
    // Each record is the term, its zero, spaces and a final zero: PutTerm pads the
    // buffer before laying the term over it, as the editor does in every save after
    // its first. Only record 1 of an editor's very first save since start-up could
    // differ (zeros for filler, from its untouched buffer); the filler is never read,
    // and this steady form makes an export and import give back the editor's files.
    store::RecordBuffer buffer{};
    bool written = true;
    for (const AnsiString& term : association.terms) {
        store::PutTerm(buffer, term);
        written = written && file->WriteRecord(buffer);
    }
    return written && file->Commit() ? std::string() : "zapis nije uspeo";
}

ImportResult ImportCsvSet(std::string_view csv, bool replace) {
    CsvSet read = ReadCsvSet(csv);
    ImportResult result;
    result.problems = std::move(read.problems);
    result.encoding = read.encoding;
    const auto byValue =
        replace || read.set.empty() ? decltype(numbersByValue())() : numbersByValue();
    for (std::size_t k = 0; k < read.set.size() && !replace; ++k) {
        const AnsiString& number = read.set[k].number;
        const std::string name = DiskNameOf(number);
        struct stat st {};
        if (lstat(name.c_str(), &st) == 0) {
            result.problems.push_back({read.lines[k], "broj", name + " vec postoji"});
            result.existing = true;
        }
        // A spreadsheet that took the numbers for numbers dropped their leading zeros.
        const auto [from, to] = byValue.equal_range(valueOf(number));
        for (auto it = from; it != to; ++it) {
            if (it->second == number)
                continue;
            result.problems.push_back({read.lines[k], "broj",
                                       "postoji " + DiskNameOf(it->second) +
                                           ", isti broj drugim ciframa (tabela je mozda "
                                           "izbacila nule s pocetka)"});
            result.existing = true;
        }
    }
    if (!result.problems.empty())
        return result;
    const store::OneSweep sweep; // the folder is read once for leftovers, not once a file
    for (std::size_t k = 0; k < read.set.size(); ++k) {
        if (const std::string why = WriteAssociation(read.set[k]); !why.empty()) {
            result.problems.push_back(
                {read.lines[k], "broj",
                 "greska pisanja u " + DiskNameOf(read.set[k].number) + ": " + why});
            break;
        }
        result.written.push_back(read.set[k].number);
    }
    return result;
}

} // namespace companion
