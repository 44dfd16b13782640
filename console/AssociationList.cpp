// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's list of association files in its order, kept by reading one file at a time.
#include "console/AssociationList.h"

#include <algorithm>

namespace console {

namespace {

// The place of a name in the list's order, which depends on the name alone.
std::vector<AssociationEntry>::const_iterator placeOf(const std::vector<AssociationEntry>& entries,
                                                      const QString& diskName) {
    AssociationEntry probe;
    probe.diskName = diskName;
    return std::lower_bound(entries.begin(), entries.end(), probe, ListedBefore);
}

} // namespace

int AssociationList::RowOf(const QString& diskName) const {
    const auto place = placeOf(entries_, diskName);
    return place != entries_.end() && place->diskName == diskName
               ? static_cast<int>(place - entries_.begin())
               : -1;
}

AssociationList::Change AssociationList::Refresh(const QString& diskName) {
    std::optional<AssociationEntry> entry = ReadEntry(diskName);
    const auto place = placeOf(entries_, diskName);
    const int row = static_cast<int>(place - entries_.begin());
    const bool listed = place != entries_.end() && place->diskName == diskName;
    if (!entry) {
        if (!listed)
            return {};
        entries_.erase(place);
        return {Change::Removed, row};
    }
    if (listed) {
        entries_[static_cast<std::size_t>(row)] = std::move(*entry);
        return {Change::Changed, row};
    }
    entries_.insert(place, std::move(*entry));
    return {Change::Added, row};
}

} // namespace console
