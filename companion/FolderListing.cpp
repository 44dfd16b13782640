// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which entries of the working directory a list of associations shows, and in what order.
#include "companion/FolderListing.h"

#include "store/RecordNames.h"

#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace companion {

namespace {

constexpr std::string_view nameSuffix = ".txt";

// The number part of a name already known to be an association file's.
std::string_view numberPart(std::string_view diskName) {
    const std::size_t prefix = store::AssociationPrefix.size();
    if (diskName.size() < prefix + nameSuffix.size())
        return {};
    return diskName.substr(prefix, diskName.size() - prefix - nameSuffix.size());
}

// Qt, through which the console names files, reads and writes names as UTF-8; a name
// that does not come back the same is not UTF-8.
bool isUtf8(std::string_view bytes) {
    const QByteArray name(bytes.data(), qsizetype(bytes.size()));
    return QString::fromUtf8(name).toUtf8() == name;
}

// A number of digits after an optional minus, its leading zeros dropped; none for any
// other text.
struct WholeNumber {
    bool whole = false;
    bool negative = false;   // below zero; -0 is zero
    std::string_view digits; // without leading zeros, empty for zero
};

WholeNumber wholeNumberOf(std::string_view number) {
    const bool minus = number.starts_with('-');
    std::string_view digits = number.substr(minus ? 1 : 0);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return {};
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    return {true, minus && !digits.empty(), digits};
}

// Below zero, zero or above zero as a is less than, equal to or greater than b.
int compareValues(const WholeNumber& a, const WholeNumber& b) {
    if (a.negative != b.negative)
        return a.negative ? -1 : 1;
    int magnitude = 0;
    if (a.digits.size() != b.digits.size())
        magnitude = a.digits.size() < b.digits.size() ? -1 : 1;
    else
        magnitude = a.digits.compare(b.digits);
    return a.negative ? -magnitude : magnitude;
}

} // namespace

std::optional<std::string> NumberOfName(std::string_view diskName) {
    const std::string_view prefix = store::AssociationPrefix;
    if (diskName.size() < prefix.size() + nameSuffix.size() || !diskName.starts_with(prefix) ||
        !diskName.ends_with(nameSuffix) || !isUtf8(diskName))
        return std::nullopt;
    return std::string(numberPart(diskName));
}

bool IsListed(const std::string& diskName) {
    struct stat entry {};
    return NumberOfName(diskName) && lstat(diskName.c_str(), &entry) == 0;
}

std::vector<std::string> ListedNames(std::string* why) {
    std::vector<std::string> names;
    DIR* folder = opendir(".");
    if (!folder) {
        if (why)
            *why = std::strerror(errno);
        return names;
    }
    errno = 0;
    while (const dirent* entry = readdir(folder)) {
        if (NumberOfName(entry->d_name))
            names.emplace_back(entry->d_name);
    }
    if (errno != 0 && why)
        *why = std::strerror(errno);
    closedir(folder);
    return names;
}

bool ListedBefore(std::string_view diskName, std::string_view otherDiskName) {
    const WholeNumber x = wholeNumberOf(numberPart(diskName));
    const WholeNumber y = wholeNumberOf(numberPart(otherDiskName));
    if (x.whole != y.whole)
        return x.whole;
    if (x.whole) {
        if (const int order = compareValues(x, y); order != 0)
            return order < 0;
    }
    return diskName < otherDiskName;
}

} // namespace companion
