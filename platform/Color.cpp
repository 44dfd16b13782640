// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Colours as the descriptions name them, desktop colours included.
#include "platform/Color.h"

#include <array>
#include <utility>

// Walks the twenty pairs in turn with an exact, case-sensitive match, so "clsilver" finds nothing
// and gives nullopt. Desktop colours come back as their high-bit values, still unresolved, for
// drawing to map later.
std::optional<TColor> ColorFromIdent(std::string_view ident) {
    static constexpr std::array<std::pair<std::string_view, TColor>, 20> names = {{
        {"clBlack", clBlack},
        {"clMaroon", clMaroon},
        {"clGreen", clGreen},
        {"clOlive", clOlive},
        {"clNavy", clNavy},
        {"clPurple", clPurple},
        {"clTeal", clTeal},
        {"clGray", clGray},
        {"clSilver", clSilver},
        {"clRed", clRed},
        {"clLime", clLime},
        {"clYellow", clYellow},
        {"clBlue", clBlue},
        {"clFuchsia", clFuchsia},
        {"clAqua", clAqua},
        {"clWhite", clWhite},
        {"clActiveBorder", clActiveBorder},
        {"clInactiveBorder", clInactiveBorder},
        {"clBtnFace", clBtnFace},
        {"clWindowText", clWindowText},
    }};
    for (const auto& [name, color] : names) {
        if (name == ident)
            return color;
    }
    return std::nullopt;
}
