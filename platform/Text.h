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

// Conversions to and from UTF-8, for file names and our own description files.
std::string Cp1250ToUtf8(std::string_view text);
// Nothing when the UTF-8 is malformed or holds a character with no Windows-1250 byte.
std::optional<AnsiString> Utf8ToCp1250(std::string_view utf8);
