// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the reader and the writer both ask of an association file's name and of the file.
#pragma once

#include "platform/Text.h"

#include <string>

struct stat;

namespace store {

// The number part of a name is typed by the user and used as it is, so it may hold
// anything; a name that is empty, or holds a separator or a zero byte, would reach
// another folder or be cut short, and is refused.
bool IsPlainName(const AnsiString& fileName);

// Names are Windows-1250 inside the program; on disk they are UTF-8 so that
// "pojmovič.txt" shows as such in a file manager.
std::string DiskName(const AnsiString& fileName);

// Whether the file may be opened for writing: a regular file this process may write.
// Root may write anything, so for root the permission bits decide: a file marked
// read-only stays read-only for everybody, as the editor's users expect. The file is
// the one open as fd when name is empty, else the one name leads to from fd.
bool MayWrite(const struct stat& st, int fd, const char* name);

// Reads the file from its start, at most limit bytes; false when a read fails.
bool ReadFrom(int fd, std::string& bytes, std::size_t limit);

} // namespace store
