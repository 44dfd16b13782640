// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The layer's error type and its integer conversions.
#pragma once

#include "platform/Text.h"

#include <stdexcept>

// The layer's error type. One that escapes an event handler is shown by the
// application's error report and the message loop goes on.
class Exception : public std::runtime_error {
public:
    explicit Exception(const AnsiString& message) : std::runtime_error(message) {}
    AnsiString Message() const { return what(); }
};

// Raised by StrToInt for a text that is not an integer.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Converts a whole text to a signed 32-bit integer: leading blanks, an optional
// sign, then decimal digits or hexadecimal ones after "$", "x", "X", "0x" or "0X",
// and nothing after the digits. Anything else raises EConvertError with
// "'<text>' is not a valid integer value".
int StrToInt(const AnsiString& text);

AnsiString IntToStr(int value);
