// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The association files of the working directory, one by one, as the console lists them.
#pragma once

#include "platform/Text.h"
#include "watch/BoardSnapshot.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace console {

using watch::AssociationTerms;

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

// Reads an association as START would, or says why START cannot open it; the file is
// opened once. The name is the program's own (Windows-1250), relative to the working
// directory.
AssociationTerms ReadAssociation(const AnsiString& fileName);

// Whether a name on disk is one of an association file. This name rule, which entries
// are listed and their order are zazezovovad-set's (companion/FolderListing.h).
bool IsAssociationName(const QString& diskName);

// The number part of an association file's name.
QString NumberOf(const QString& diskName);

// The names of the working directory's association files, in no order.
QStringList AssociationNames();

// The entry of an association file of the working directory, read now; nothing when no
// entry of that name is there (any more). A folder, a read-only file or a symbolic link
// that leads nowhere has an entry that says why START cannot open it.
std::optional<AssociationEntry> ReadEntry(const QString& diskName);

// The list's order: whole numbers first (-1, 0, 007, 7, 12), by value, then the others by
// name.
bool ListedBefore(const AssociationEntry& a, const AssociationEntry& b);

} // namespace console
