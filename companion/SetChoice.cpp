// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which associations an export or a print of the set takes, and why it leaves out the others.
#include "companion/SetChoice.h"

namespace companion {

namespace {

// Why a file cannot go into the set, or nothing when it can.
std::string whyLeftOut(const SetFile& file, SetUse use) {
    if (!file.unreadable.empty())
        return file.unreadable;
    if (use == SetUse::Export && !IsPlainNumber(file.shownNumber))
        return "broj nije od cifara";
    return {};
}

} // namespace

SetChoice ChooseSet(const std::vector<std::string>& numbers, SetUse use) {
    SetChoice choice;
    std::vector<SetFile> files = numbers.empty() ? ReadSetFolder() : std::vector<SetFile>();
    for (const std::string& number : numbers) {
        if (const auto text = Utf8ToCp1250(AsUtf8(number)))
            files.push_back(ReadSetFile(*text));
        else
            choice.leftOut.push_back(number + ": broj nema Windows-1250 oblik");
    }
    for (const SetFile& file : files) {
        if (const std::string why = whyLeftOut(file, use); why.empty())
            choice.set.push_back(file.association);
        else
            choice.leftOut.push_back(file.diskName + ": " + why);
    }
    return choice;
}

} // namespace companion
