// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// zazezovovad-set pocetni: the starter set copied into the working directory.
#include "companion/StarterCommand.h"

#include "companion/SetCommands.h"
#include "companion/StarterSet.h"

#include <iostream>

namespace companion {

namespace {

// Joins the numbers with commas in the order given; an empty list reads "nista", so a report line
// never ends bare.
std::string listed(const std::vector<std::string>& numbers) {
    std::string text;
    for (const std::string& number : numbers)
        text += (text.empty() ? "" : ", ") + number;
    return text.empty() ? "nista" : text;
}

} // namespace

int StarterCommand() {
    const StarterCopy copy = CopyStarterSet(StarterFolder());
    // A problem here means nothing was copied, for instance when StarterFolder found no starter
    // set and returned an empty path.
    if (!copy.problem.empty()) {
        std::cerr << copy.problem << '\n';
        return Failed;
    }
    // Failures are reported one by one after the copy has gone through all numbers, since one
    // failed file does not stop the others.
    for (const std::string& why : copy.failed)
        std::cerr << "greska pisanja u " << why << '\n';
    std::cout << "kopirano: " << listed(copy.copied) << '\n';
    if (!copy.left.empty())
        std::cout << "ostavljeno (broj je zauzet): " << listed(copy.left) << '\n';
    // Numbers left because a file of that number already exists do not make the status Failed.
    return copy.failed.empty() ? Done : Failed;
}

} // namespace companion
