// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Virtual-key codes and shift states, as the program's key handlers see them.
#pragma once

#include <cstdint>

using Word = std::uint16_t;

inline constexpr Word vkBack = 8;
inline constexpr Word vkTab = 9;
inline constexpr Word vkReturn = 13;
inline constexpr Word vkShift = 16;
inline constexpr Word vkControl = 17;
inline constexpr Word vkMenu = 18; // Alt
inline constexpr Word vkEscape = 27;
inline constexpr Word vkSpace = 32;
inline constexpr Word vkPrior = 33; // Page Up
inline constexpr Word vkNext = 34;  // Page Down
inline constexpr Word vkEnd = 35;
inline constexpr Word vkHome = 36;
inline constexpr Word vkLeft = 37;
inline constexpr Word vkUp = 38;
inline constexpr Word vkRight = 39;
inline constexpr Word vkDown = 40;
inline constexpr Word vkInsert = 45;
inline constexpr Word vkDelete = 46;
// Digits and letters are their own upper-case ASCII codes, '0' to '9' and 'A' to 'Z'.
inline constexpr Word vkF1 = 112; // F2 to F24 follow in order
inline constexpr Word vkF6 = vkF1 + 5;
inline constexpr Word vkF7 = vkF1 + 6;
inline constexpr Word vkF8 = vkF1 + 7;
inline constexpr Word vkF9 = vkF1 + 8;

// Modifier keys held during a key press.
using TShiftState = unsigned;
inline constexpr TShiftState ssShift = 1;
inline constexpr TShiftState ssAlt = 2;
inline constexpr TShiftState ssCtrl = 4;
