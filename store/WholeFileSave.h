// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a file that is not an association (an export, a PDF): the new one whole or the old one
// kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace store {

// Writes the bytes as the file at path (UTF-8; relative to the working directory or
// absolute). The new file is made in the target's folder, written in one go, flushed
// to disk and only then put in the target's place, and the folder is flushed too: a
// full disk or a kill at any moment leaves the old file as it was and no new one. It
// takes the old file's mode; a symbolic link keeps leading to the file it named.
//
// Refused, with nothing written: an association file's name ("pojmovi<...>.txt", or a
// link to one), which only the association writer writes; a target that is not a
// regular file (a folder, a device, a fifo). Returns why in a quiz master's words
// ("disk je pun"), empty when the file was saved.
std::string SaveWholeFile(const std::string& path, std::string_view bytes);

// Tests only: the bytes a save may write before its writes fail as on a full disk.
inline std::size_t wholeFileRoomForTests = SIZE_MAX;

} // namespace store
