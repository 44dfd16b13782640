// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows-1250 codec: bytes to Unicode and UTF-8, and back.
#include "platform/Text.h"

#include <array>

namespace {

// Code points of the bytes 80 to FF.
constexpr std::array<char16_t, 128> upperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// One to three bytes, enough for every code point below 0x10000. Example: 0x00E9 gives 0xC3 0xA9.
void appendUtf8(Utf8String& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char8_t>(c);
    } else if (c < 0x800) {
        out += static_cast<char8_t>(0xC0 | (c >> 6));
        out += static_cast<char8_t>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char8_t>(0xE0 | (c >> 12));
        out += static_cast<char8_t>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char8_t>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i], advancing i; nothing when malformed.
std::optional<char32_t> nextUtf8(Utf8View text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    // The lead byte fixes how many continuation bytes follow; a lone continuation byte (0x80 to
    // 0xBF) or a lead of 0xF8 and up is malformed, and so is a sequence cut off at the end of the
    // text.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || lead >= 0xF8 || i + extra > text.size())
        return std::nullopt;
    // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // Example: 0xC3 0xA9 gives (0x03 << 6) | 0x29, that is 0xE9.
    char32_t c = lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        const auto b = static_cast<unsigned char>(text[i++]);
        // On failure i has already passed the lead and the bytes read so far, so a caller that
        // goes on resumes after them.
        if ((b & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    return c;
}

} // namespace

char32_t Cp1250ToUnicode(unsigned char byte) {
    // Bytes below 0x80 are their own code points; the rest are looked up in upperHalf at byte
    // minus 0x80.
    return byte < 0x80 ? char32_t(byte) : char32_t(upperHalf[byte - 0x80]);
}

std::optional<unsigned char> UnicodeToCp1250(char32_t codePoint) {
    if (codePoint < 0x80)
        return static_cast<unsigned char>(codePoint);
    // A linear search of the 128 entries; the first entry found at index i gives byte 0x80 + i.
    for (std::size_t i = 0; i < upperHalf.size(); ++i) {
        if (upperHalf[i] == codePoint)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

Utf8String Cp1250ToUtf8(std::string_view text) {
    Utf8String out;
    // Only a capacity hint: a byte takes one to three bytes of UTF-8.
    out.reserve(text.size() * 2);
    for (char c : text)
        appendUtf8(out, Cp1250ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::optional<AnsiString> Utf8ToCp1250(Utf8View utf8) {
    AnsiString out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = nextUtf8(utf8, i);
        // The first malformed sequence or unmappable character fails the whole text; no part of it
        // is returned.
        if (!c)
            return std::nullopt;
        const auto byte = UnicodeToCp1250(*c);
        if (!byte)
            return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

AnsiString Utf8ToCp1250Shown(Utf8View utf8) {
    AnsiString out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = nextUtf8(utf8, i);
        // Each failed sequence adds one '?' and decoding goes on from where nextUtf8 stopped, so a
        // lone continuation byte costs one '?'.
        const auto byte = c ? UnicodeToCp1250(*c) : std::nullopt;
        out += byte ? static_cast<char>(*byte) : '?';
    }
    return out;
}

// Both copy the bytes unchanged; neither checks that they are valid UTF-8.
Utf8String AsUtf8(std::string_view bytes) {
    return Utf8String(bytes.begin(), bytes.end());
}

std::string Utf8Bytes(Utf8View utf8) {
    return std::string(utf8.begin(), utf8.end());
}
