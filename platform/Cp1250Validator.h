// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A validator of typed text that refuses characters with no Windows-1250 byte.
#pragma once

#include "platform/QtBridge.h"

#include <QValidator>

// The program's texts are Windows-1250, so a box takes only what that code page holds;
// Serbian Cyrillic, which it does not hold, is taken as its Latin letters (Љ: Lj), so that
// a Cyrillic keyboard layout types terms too.
class Cp1250Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override {
        TakeCyrillicAsLatin(input, position);
        return FitsCp1250(input) ? Acceptable : Invalid;
    }
};
