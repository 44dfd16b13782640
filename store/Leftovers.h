// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden names a save gives its new file, and the removal of those a killed save left.
#pragma once

#include <string>
#include <string_view>

namespace store {

// A fresh hidden name in the working folder: ".zazezovovad-" and ten random letters
// or digits. Short, so that it fits beside a target of any length.
std::string HiddenName();

// Whether a name is of that form.
bool IsHiddenName(std::string_view name);

// Removes from the working folder the hidden files of saves that were ended outright
// (SIGKILL, power loss). A running save holds a lock on its hidden file from its
// creation until it has replaced the target, so a file whose lock can be taken
// belongs to no running save; it is removed only while it is still the file that was
// locked. Where the folder takes no changes, nothing is removed.
void RemoveLeftovers();

// While one lives, RemoveLeftovers reads the folder only the first time it is called:
// a save of thousands of files at once (an import) sweeps once, not once a file, as
// its own saves lock their hidden files and leave none behind. Only the
// user-interface thread saves; guards may nest.
class OneSweep {
public:
    OneSweep();
    ~OneSweep();
    // Whether one lives. The saves then make their new files under hidden names from
    // the start rather than unnamed: on ext4 an unnamed file costs a journal
    // transaction of its own, most of a save's processor time, and what a killed import
    // leaves is swept by the next save.
    static bool Active();
    OneSweep(const OneSweep&) = delete;
    OneSweep& operator=(const OneSweep&) = delete;
};

} // namespace store
