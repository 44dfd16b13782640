// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Colours as the descriptions name them, desktop colours included.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A colour as the program stores and compares it: fixed colours are 0x00BBGGRR,
// desktop colours are values of their own (high bit set) that follow the desktop's
// palette and are resolved only when drawn. Two colours are equal only when their
// values are.
enum TColor : std::uint32_t {
    clBlack = 0x000000,
    clMaroon = 0x000080,
    clGreen = 0x008000,
    clOlive = 0x008080,
    clNavy = 0x800000,
    clPurple = 0x800080,
    clTeal = 0x808000,
    clGray = 0x808080,
    clSilver = 0xC0C0C0,
    clRed = 0x0000FF,
    clLime = 0x00FF00,
    clYellow = 0x00FFFF,
    clBlue = 0xFF0000,
    clFuchsia = 0xFF00FF,
    clAqua = 0xFFFF00,
    clWhite = 0xFFFFFF,

    clActiveBorder = 0x8000000A,
    clInactiveBorder = 0x8000000B,
    clBtnFace = 0x8000000F,
    clWindowText = 0x80000008,
};

// The fixed colour of a 0xRRGGBB value, as style sheets and the game's tables write it.
constexpr TColor ColorOfRgb(std::uint32_t rgb) {
    return static_cast<TColor>((rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF));
}

// The colour an identifier of a form description names ("clSilver"), if any.
std::optional<TColor> ColorFromIdent(std::string_view ident);
