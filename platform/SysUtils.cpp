// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The layer's error type and its integer conversions.
#include "platform/SysUtils.h"

#include <cstdint>
#include <optional>

namespace {

std::optional<int> digitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    // A digit counts only below the base, so "a" is no digit in decimal and "9" is not taken as
    // hexadecimal once the base is 16.
    if (v < 0 || v >= base)
        return std::nullopt;
    return v;
}

std::optional<int> parseInteger(const AnsiString& text) {
    std::size_t i = 0;
    // Only spaces are skipped, and nothing after the digits, a trailing blank included, is
    // allowed.
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    // The sign comes before any hexadecimal prefix: "-$10" gives -16.
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // A text that ends after blanks, sign or prefix is no integer: "", "-" and "$" all fail.
    if (i == text.size())
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const auto digit = digitValue(text[i], base);
        if (!digit)
            return std::nullopt;
        magnitude = magnitude * base + *digit;
        // Magnitude may reach 2147483648 so that "-2147483648" passes; checking after each digit
        // keeps the 64-bit sum from overflowing however long the text is.
        if (magnitude > std::int64_t(INT32_MAX) + 1)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // "$80000000" reaches 2147483648, allowed as a magnitude, but without a minus it is above
    // INT32_MAX and fails.
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

int StrToInt(const AnsiString& text) {
    if (const auto value = parseInteger(text))
        return *value;
    throw EConvertError("'" + text + "' is not a valid integer value");
}

AnsiString IntToStr(int value) {
    return std::to_string(value);
}
