// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows-1250 codec: bytes to Unicode and UTF-8, and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text above the windowing layer is 8-bit Windows-1250, byte for byte as the
// association files hold it. It becomes Unicode only where it is drawn or typed.
using AnsiString = std::string;

// Every one of the 256 bytes has its own code point, so any byte read from a file
// survives display and editing: the five bytes that Windows-1250 leaves unassigned
// (81, 83, 88, 90, 98) stand for the C1 controls of the same number.
char32_t Cp1250ToUnicode(unsigned char byte);

// The byte of a code point, or nothing when Windows-1250 has no such character.
std::optional<unsigned char> UnicodeToCp1250(char32_t codePoint);

// Text in UTF-8: file names, the description files and their names. A type of its
// own, so that it never passes for Windows-1250 text unconverted.
using Utf8String = std::u8string;
using Utf8View = std::u8string_view;

Utf8String Cp1250ToUtf8(std::string_view text);
// Nothing when the UTF-8 is malformed or holds a character with no Windows-1250 byte.
std::optional<AnsiString> Utf8ToCp1250(Utf8View utf8);
// The same for showing in a message: such a character, or a malformed byte, becomes '?'.
AnsiString Utf8ToCp1250Shown(Utf8View utf8);

// Bytes known to be UTF-8 (a description file's content, a name the system gives)
// taken as UTF-8 text, and UTF-8 text as bytes for the system's calls.
Utf8String AsUtf8(std::string_view bytes);
std::string Utf8Bytes(Utf8View utf8);
