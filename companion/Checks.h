// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What is wrong with an association file, as a quiz master needs to know before a show.
#pragma once

#include "companion/SetFolder.h"

#include <string>
#include <vector>

namespace companion {

// A term byte that stands for a character a quiz master can type: not a control
// character, not one of the five bytes Windows-1250 leaves without a character.
bool IsTermCharacter(unsigned char byte);

// Whether the term has a question mark right before a letter ("?a?a" for "Čaša"):
// what a spreadsheet saving in a Western code page leaves of Č, Ć, Đ, č, ć and đ.
bool HasLostLetter(const AnsiString& term);
inline constexpr const char* LostLetterWhy =
    "znak ? pred slovom: verovatno izgubljeno slovo (C, C, D sa kvacicom)";

// Why a term looks unfinished. Blank: nothing but white space, which shows nothing on
// the board. BoxName: exactly the name of its own box, as an editor fills or hints it
// ("A2" in box A2; "R" or "Konacno" for the final solution).
enum class Unfinished { No, Blank, BoxName };

// The one rule for a term of record k (0 to 20) that the console's editor points out
// before saving and check reports.
Unfinished UnfinishedTerm(const AnsiString& term, int record);

// Every problem of the file, each a short Serbian message that names the record by
// its box ("B3: prazan pojam"); none for a file the editor wrote from 21 typed terms.
// Problems: a file that cannot be read or that the game cannot open, a size other
// than 441 bytes, a record without its zero, a term that is still its box's
// placeholder, a blank term, a byte that is no character, a letter probably lost.
std::vector<std::string> ProblemsOf(const SetFile& file);

} // namespace companion
