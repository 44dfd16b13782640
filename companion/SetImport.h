// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing associations into the working directory, one at a time or a CSV set at once.
#pragma once

#include "companion/SetCsv.h"
#include "companion/SetFolder.h"
#include "store/AssociationWriter.h"

#include <string>
#include <string_view>
#include <vector>

namespace companion {

// Why the store cannot open a file for writing, in a quiz master's words
// ("samo za citanje"); empty for None.
std::string WhyNotWritable(store::CreateProblem problem);

// Writes pojmovi<number>.txt with exactly the bytes the editor writes for the same
// 21 terms, through the store's safe save (the old file stays until the new one is
// whole). Why it could not be opened or written; empty when it was written.
std::string WriteAssociation(const Association& association);

struct ImportResult {
    std::vector<CsvProblem> problems; // why nothing, or not everything, was written
    std::vector<AnsiString> written;  // the numbers written, in the CSV's order
    // A problem is a number whose file exists, or one that differs from an existing
    // file's number only in leading zeros (7 beside 07): replace writes nonetheless.
    bool existing = false;
    CsvEncoding encoding = CsvEncoding::Utf8; // what the CSV was read as
};

// Imports a CSV set into the working directory. Nothing is written unless every row
// is right and, without replace, no number's file exists yet nor a file of the same
// number with other leading zeros; then the associations are written in the CSV's
// order, stopping at the first that fails. The folder is read once, whatever the size.
ImportResult ImportCsvSet(std::string_view csv, bool replace);

} // namespace companion
