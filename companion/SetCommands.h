// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of zazezovovad-set, each on the association files of the working directory.
#pragma once

#include <string>
#include <vector>

namespace companion {

// Exit statuses: done, a problem found or an operation failed, a wrong command line.
inline constexpr int Done = 0;
inline constexpr int Failed = 1;
inline constexpr int Misused = 2;

// Arguments are UTF-8 as the shell gives them; each command writes its results to
// standard output and its problems to standard error, and returns the exit status.
int ListCommand();
// With cyrillic, show and print give the terms in Serbian Cyrillic.
int ShowCommand(const std::string& number, bool cyrillic = false);
int CheckCommand();
int ExportCommand(const std::string& csvName, const std::vector<std::string>& numbers);
int ImportCommand(const std::string& csvName, bool replace);
// Needs a QGuiApplication.
int PrintCommand(const std::string& pdfName, const std::vector<std::string>& numbers,
                 bool cyrillic = false);

} // namespace companion
