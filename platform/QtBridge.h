// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between the layer's values and Qt's, in one place.
#pragma once

#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Placement.h"
#include "platform/Text.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

QString ToQString(const AnsiString& text);
QString ToQString(Utf8View text);
// Characters that have no Windows-1250 byte become '?'; typed text never has them.
AnsiString FromQString(const QString& text);
// Whether every character of the text has a Windows-1250 byte.
bool FitsCp1250(const QString& text);
// Puts Serbian Cyrillic letters of typed text in Latin (Љ: Lj), keeping the caret after
// the same letter.
void TakeCyrillicAsLatin(QString& text, int& position);
// A term (Latin, as a file holds it) in the script the terms are shown in now.
QString ShownTermText(const QString& term);

// Desktop colours come from the palette, fixed ones are taken as they are.
QColor ToQColor(TColor color, const QPalette& palette);

// The face the descriptions name, mapped to the free face the program ships with;
// heights are scaled with the form.
QFont ToQFont(const TFont& font, double scale);

// A rectangle of the form's pixels as the form's window draws it.
QRect PlacedRect(int left, int top, int width, int height, const Placement& placement);
