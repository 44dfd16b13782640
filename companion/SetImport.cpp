// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing associations into the working directory, one at a time or a CSV set at once.
#include "companion/SetImport.h"

#include "store/AssociationFile.h"
#include "store/RecordNames.h"

#include <sys/stat.h>

namespace companion {

bool WriteAssociation(const Association& association) {
    auto file = store::AssociationWriter::Create(
        store::AssociationFileName(std::string(store::AssociationPrefix), association.number));
    if (!file)
        return false;
    // The editor lays each term over twenty spaces and a zero (PutTerm pads the buffer
    // first), so every record, the first too, gets that filler whatever the buffer
    // held before: the form the editor writes in any save after its first. The filler
    // is never read; this keeps the bytes of an export and import the editor's.
    store::RecordBuffer buffer{};
    bool written = true;
    for (const AnsiString& term : association.terms) {
        store::PutTerm(buffer, term);
        written = written && file->WriteRecord(buffer);
    }
    return written && file->Commit();
}

ImportResult ImportCsvSet(std::string_view csv, bool replace) {
    CsvSet read = ReadCsvSet(csv);
    ImportResult result;
    result.problems = std::move(read.problems);
    for (std::size_t k = 0; k < read.set.size() && !replace; ++k) {
        const std::string name = DiskNameOf(read.set[k].number);
        struct stat st {};
        if (lstat(name.c_str(), &st) == 0) {
            result.problems.push_back({read.lines[k], "broj", name + " vec postoji"});
            result.existing = true;
        }
    }
    if (!result.problems.empty())
        return result;
    for (std::size_t k = 0; k < read.set.size(); ++k) {
        if (!WriteAssociation(read.set[k])) {
            result.problems.push_back(
                {read.lines[k], "broj", "greska pisanja u " + DiskNameOf(read.set[k].number)});
            break;
        }
        result.written.push_back(read.set[k].number);
    }
    return result;
}

} // namespace companion
