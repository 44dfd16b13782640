// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's faces: Liberation Sans at a size in pixels, as the board's own text.
#pragma once

#include <QFont>

namespace console {

inline constexpr int CellPixels = 22; // the board's cells draw theirs at 21
inline constexpr int ListPixels = 17;

inline QFont PixelFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace console
