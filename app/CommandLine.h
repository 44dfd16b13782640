// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two questions the program answers on its command line: --version and --help.
#pragma once

#include <cstdio>

// The program's version, as the build sets it.
const char* ProgramVersion();

// When an argument is "--version" or "--help" (the first of them counts), writes the
// answer to out and returns true: the program then ends with status 0 without opening
// a window. Every other argument is ignored, and then it writes nothing and returns false.
bool AnswerCommandLine(int argc, const char* const* argv, std::FILE* out);
