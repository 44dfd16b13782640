// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which entries of the working directory a list of associations shows, and in what order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One rule for every list of the set: zazezovovad-set's list, check and export, and the
// console's list. Names are the bytes the system gives (UTF-8).
namespace companion {

// The number part of an association file's name, "pojmovi<number>.txt" with any
// number text, the empty one included; nothing for any other name, and for a name that
// is not UTF-8, whose number nobody could type or see.
std::optional<std::string> NumberOfName(std::string_view diskName);

// Whether a list shows the entry: an association file's name that some entry of the
// working directory has now, whatever the entry is. A read-only file, a folder and a
// symbolic link that leads nowhere are listed, each with why it cannot be opened.
bool IsListed(const std::string& diskName);

// The names of the working directory that a list shows, in no order. When the folder
// cannot be read, none, and why in `why` if given ("Permission denied").
std::vector<std::string> ListedNames(std::string* why = nullptr);

// The list's order of two association files' names, which depends on the names alone: whole numbers
// (digits, perhaps after a minus) first, by value, however long; then every other name. Equal
// values (3 and 03) and the other names go by their bytes.
bool ListedBefore(std::string_view diskName, std::string_view otherDiskName);

} // namespace companion
