// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a CSV file to import: a regular file no larger than a set can be.
#pragma once

#include <cstdint>
#include <string>

namespace companion {

// No set comes near this size (10,000 associations take under 5 MB), so a larger
// file is some other file, and is refused before it is read.
inline constexpr std::int64_t LargestCsvFile = 16 * 1024 * 1024;

struct CsvFileBytes {
    std::string bytes;
    std::string error; // why the file was not read, in a quiz master's words; empty when it was
};

// The whole file (name in UTF-8). A folder, a device, a fifo or a socket is refused
// without waiting on it, and so is a file larger than LargestCsvFile, with the limit
// said; what is read never goes past that limit, however the file grows meanwhile.
CsvFileBytes ReadCsvFile(const std::string& name);

} // namespace companion
