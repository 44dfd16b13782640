// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The association file's record layout and name rule.
#pragma once

#include "platform/Text.h"

#include <array>

// An association file holds the 21 terms of one association as 21 records of
// 21 bytes, 441 bytes in all, with nothing else: record k begins at 21 * (k - 1).
// A record is the term (at most 20 Windows-1250 bytes), a zero, then filler:
// spaces up to byte 19 and a zero in byte 20.
namespace store {

inline constexpr int RecordCount = 21;
inline constexpr int RecordSize = 21;
inline constexpr int TermLength = 20;
inline constexpr int FileSize = RecordCount * RecordSize;

// The 21-byte buffer through which each user moves records; each user keeps its own.
using RecordBuffer = std::array<char, RecordSize>;

// The name of an association's file: prefix, the number text exactly as typed, ".txt".
AnsiString AssociationFileName(const AnsiString& prefix, const AnsiString& number);

// Fills the buffer with twenty spaces and a zero.
void PadRecord(RecordBuffer& buffer);
// Pads the buffer, then lays the term (cut to 20 bytes) and its zero over it.
void PutTerm(RecordBuffer& buffer, const AnsiString& term);
// The term a buffer holds: its bytes up to the first zero, at most 20 of them.
AnsiString TermOf(const RecordBuffer& buffer);

} // namespace store
