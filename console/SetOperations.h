// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Work on the set of association files as a whole: a free number, save, duplicate, renumber, trash.
#pragma once

#include "platform/Text.h"

#include <QString>

#include <array>

// Every operation works on the files of the working directory. A number is the text
// between the prefix and ".txt" of a file's name, Windows-1250 like everything the
// program types; every write goes through the store's safe writer, and no operation
// ever deletes a file outright: what goes away goes to the desktop's trash.
namespace console {

enum class SetProblem {
    None,
    BadNumber,    // empty, or holding a path separator or a zero byte
    Missing,      // the association to read or trash has no file
    Unreadable,   // its file is there but the store cannot open it
    TargetExists, // the number to write is taken already
    WriteFailed,  // the safe save failed; the target is as it was
    TrashFailed   // the file could not go to the trash and is still where it was
};

// What an operation did: nothing went wrong, or what did and why, in the quiz master's
// words, ready to be shown.
struct SetResult {
    SetProblem problem = SetProblem::None;
    QString reason;
    explicit operator bool() const { return problem == SetProblem::None; }
};

// The 21 terms of an association in record order ("A1" ... "R").
using AssociationTexts = std::array<AnsiString, 21>;

// The file name of an association's number, as the program names it.
AnsiString FileNameOfNumber(const AnsiString& number);

// BadNumber with the reason when no file could be named after the number: an empty one,
// or one holding a path separator or a zero byte.
SetResult CheckNumber(const AnsiString& number);

// Whether anything at all has that number's name: a file, a folder, a link to nothing.
bool NumberTaken(const AnsiString& number);

// The smallest positive integer whose name is free ("03" does not take 3).
AnsiString NextFreeNumber();

// Writes the terms under the number, replacing what is there, exactly as the game's
// editor writes them.
SetResult SaveTerms(const AnsiString& number, const AssociationTexts& terms);

// Writes a copy of one association's 21 records under a number that is free; never
// over a taken one. The source is left as it is.
SetResult Duplicate(const AnsiString& from, const AnsiString& to);

// Duplicate, then the old file to the trash. When the trash refuses it, the new file
// stays and so does the old one, and the result says so.
SetResult Renumber(const AnsiString& from, const AnsiString& to);

// Moves the number's file to the desktop's trash ($XDG_DATA_HOME/Trash for a file on
// the home's file system), where a file manager can put it back.
SetResult MoveToTrash(const AnsiString& number);

} // namespace console
