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

AssociationList::Change AssociationList::Preview(const QString& diskName, bool present) const {
    // A folder read in the list's order adds each entry after the last: one comparison.
    AssociationEntry probe;
    probe.diskName = diskName;
    if (present && (entries_.empty() || ListedBefore(entries_.back(), probe)))
        return {Change::Added, static_cast<int>(entries_.size())};
    const auto place = placeOf(entries_, diskName);
    const int row = static_cast<int>(place - entries_.begin());
    const bool listed = place != entries_.end() && place->diskName == diskName;
    if (!present)
        return listed ? Change{Change::Removed, row} : Change{};
    return {listed ? Change::Changed : Change::Added, row};
}

AssociationList::Change AssociationList::Put(const QString& diskName,
                                             std::optional<AssociationEntry> entry) {
    const Change change = Preview(diskName, entry.has_value());
    if (change.kind == Change::None)
        return change;
    const auto place = entries_.begin() + change.row;
    if (change.kind == Change::Removed)
        entries_.erase(place);
    else if (change.kind == Change::Changed)
        *place = std::move(*entry);
    else
        entries_.insert(place, std::move(*entry));
    return change;
}

} // namespace console
