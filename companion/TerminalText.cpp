// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text from the set's files made safe to print in a terminal.
#include "companion/TerminalText.h"

#include <QList>
#include <QString>

#include <cstdio>

namespace companion {

std::string Escaped(std::string_view utf8) {
    std::string shown;
    shown.reserve(utf8.size());
    const auto escape = [&shown](const char* format, unsigned value) {
        char text[8];
        std::snprintf(text, sizeof text, format, value);
        shown += text;
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x20 || byte == 0x7F) {
            escape("\\x%02X", byte);
            ++i;
            continue;
        }
        if (byte < 0x80) {
            shown += char(byte);
            ++i;
            continue;
        }
        // One character, checked by Qt's decoder: a malformed one is shown byte by byte.
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        const std::string_view one = utf8.substr(i, length);
        const QString decoded = QString::fromUtf8(one.data(), qsizetype(one.size()));
        const char32_t c = decoded.isEmpty() ? 0xFFFD : decoded.toUcs4().front();
        if (length == 1 || one.size() < length ||
            decoded.toUtf8() != QByteArray(one.data(), qsizetype(one.size()))) {
            escape("\\x%02X", byte);
            ++i;
        } else if (c >= 0x80 && c <= 0x9F) {
            escape("\\u%04X", unsigned(c));
            i += length;
        } else {
            shown += one;
            i += length;
        }
    }
    return shown;
}

} // namespace companion
