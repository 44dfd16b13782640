// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The companion's output in the terminal's own character set, whatever it is.
#pragma once

#include <memory>
#include <streambuf>

namespace companion {

// While it lives, what the program writes to std::cout and std::cerr in UTF-8 reaches the
// terminal in the character set of the user's locale (LC_CTYPE): a letter that set lacks
// of Serbian Latin is written as its plain one (č as c), any other as a question mark,
// never as bytes the terminal cannot show.
// In a UTF-8 locale nothing changes.
class LocaleOutput {
public:
    LocaleOutput();
    ~LocaleOutput();
    LocaleOutput(const LocaleOutput&) = delete;
    LocaleOutput& operator=(const LocaleOutput&) = delete;

private:
    std::unique_ptr<std::streambuf> out_;
    std::unique_ptr<std::streambuf> err_;
    std::streambuf* savedOut_ = nullptr;
    std::streambuf* savedErr_ = nullptr;
};

} // namespace companion
