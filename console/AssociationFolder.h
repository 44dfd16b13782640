// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The association files of the working directory, as the console lists them.
#pragma once

#include "console/BoardReading.h"
#include "platform/Text.h"

#include <QString>

#include <optional>
#include <vector>

namespace console {

// One association file of the working directory.
struct AssociationEntry {
    QString diskName;
    QString number; // the part of the name between the prefix and ".txt"
    // The number as F6 takes it; none when the name holds a character that has no
    // Windows-1250 byte, which nobody can type into the choice dialog.
    std::optional<AnsiString> numberText;
    AssociationTerms content;
    QString note; // something odd that does not keep the file from loading
};

// Reads an association as START would, or says why START cannot open it. The name is
// the program's own (Windows-1250), relative to the working directory.
AssociationTerms ReadAssociation(const AnsiString& fileName);

// Every file of the working directory named by the association file rule: integer
// numbers first, in numeric order, then the others by name.
std::vector<AssociationEntry> ListAssociations();

} // namespace console
