// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The starter set that comes with the game: where it lies, and its copy into a folder.
#pragma once

#include <string>
#include <vector>

namespace companion {

// The folder of the starter set's files: the one $ZAZEZOVOVAD_POCETNI names when it is
// set, else pocetni/ beside the running program (a build folder), else where the package
// puts it. Empty when the folder looked at holds no association file.
std::string StarterFolder();

// The numbers of the association files in a folder that are of digits alone, by value
// ("1", "2", ..., "10").
std::vector<std::string> StarterNumbers(const std::string& folder);

struct StarterCopy {
    std::string problem;             // why nothing was copied; empty when the set was found
    std::vector<std::string> copied; // the numbers copied, by value
    std::vector<std::string> left;   // the numbers whose file the folder has already
    std::vector<std::string> failed; // "pojmovi4.txt: samo za citanje", one a number
};

// Copies every association of the set in `from` into the working directory under its own
// number, byte for byte through the store's safe save; a number whose name the folder
// already has (a file of any kind, a link) is left as it is.
StarterCopy CopyStarterSet(const std::string& from);

} // namespace companion
