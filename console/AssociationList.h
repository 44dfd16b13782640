// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's list of association files in its order, kept by reading one file at a time.
#pragma once

#include "console/AssociationFolder.h"

#include <vector>

namespace console {

// The association files of the working directory in the list's order. It changes only
// by Refresh, which reads the one file named, so following a folder of any size costs
// one file per change.
class AssociationList {
public:
    struct Change {
        enum Kind { None, Added, Changed, Removed };
        Kind kind = None;
        int row = -1; // where the entry is (or was, when removed)
    };

    // Reads the named file afresh: adds it, updates it, or removes it when it is gone.
    Change Refresh(const QString& diskName) { return Put(diskName, ReadEntry(diskName)); }
    // What Put would change, before it does (a view is told of a change before it).
    Change Preview(const QString& diskName, bool present) const;
    // Puts the file's entry read before in its place, or takes its row away when none.
    Change Put(const QString& diskName, std::optional<AssociationEntry> entry);
    void Clear() { entries_.clear(); }

    const std::vector<AssociationEntry>& Entries() const { return entries_; }
    // The row of the file of that name on disk, or -1.
    int RowOf(const QString& diskName) const;

private:
    std::vector<AssociationEntry> entries_;
};

} // namespace console
