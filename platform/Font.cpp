// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The font of a form or control, as the descriptions give it.
#include "platform/Font.h"

void TFont::SetName(const AnsiString& name) {
    if (name_ != name) {
        name_ = name;
        changed();
    }
}

void TFont::SetHeight(int height) {
    if (height_ != height) {
        height_ = height;
        changed();
    }
}

void TFont::SetColor(TColor color) {
    if (color_ != color) {
        color_ = color;
        changed();
    }
}

void TFont::SetStyle(TFontStyles style) {
    if (style_ != style) {
        style_ = style;
        changed();
    }
}

void TFont::changed() {
    if (OnChange)
        OnChange();
}
