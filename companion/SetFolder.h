// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The association files of the working directory, read as they are on disk.
#pragma once

#include "platform/Text.h"
#include "store/AssociationRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace companion {

// The 21 terms of one association in record order (store::RecordNames), Windows-1250.
using Terms = std::array<AnsiString, store::RecordCount>;

struct Association {
    AnsiString number; // the number text of the file's name, exactly
    Terms terms;
};

// One association file as read from disk. The terms follow the game's reading rule
// (a missing byte reads as a space), so they are what the editor would show.
struct SetFile {
    std::string diskName;    // the name on disk (UTF-8)
    std::string shownNumber; // the number part of the name, UTF-8, for messages
    std::string unreadable;  // why the bytes could not be read; empty when they were
    std::int64_t size = 0;   // the file's length in bytes
    std::string bytes;       // its first 441 bytes at most
    Association association; // its number has '?' for a character Windows-1250 lacks
};

// "pojmovi<number>.txt", the name on disk (UTF-8) of a number text in Windows-1250.
std::string DiskNameOf(const AnsiString& number);

// Reads pojmovi<number>.txt of the working directory. Unlike the game it reads files
// it may not write, so that a read-only set can still be listed and exported.
SetFile ReadSetFile(const AnsiString& number);

// Every entry of the working directory that a list shows, in the list's order (see
// FolderListing.h); an entry that cannot be read has why. A folder that cannot be
// read gives none, and why in `why` if given.
std::vector<SetFile> ReadSetFolder(std::string* why = nullptr);

// True when the text is one to fifteen decimal digits (as many as the editor's number
// box takes): the numbers a set is imported under, so every name made of one is plain.
// "03" is such a number and stays "03": the game takes 3 and 03 for different files.
bool IsPlainNumber(std::string_view number);

} // namespace companion
