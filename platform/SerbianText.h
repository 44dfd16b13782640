// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Serbian Cyrillic drawn with the Serbian letter forms, whatever the user's locale.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRectF>
#include <QString>

class QPainter;

// Qt 6.4 shapes text in the language of the process's locale and has no way to ask for
// another, so under LANG=C or en_US б, and the italic г д п т, take their Russian forms.
// A line of Serbian text is shaped here with HarfBuzz in Serbian instead, which applies
// the fonts' localized forms ('locl' for SRB), and drawn as the glyphs that gives.
class SerbianLine {
public:
    // The face used for the text: an upright face is swapped for DejaVu Sans, which has
    // the Serbian б that Liberation Sans lacks; an italic one is kept, as Liberation Sans
    // Italic has the Serbian italic г д п т.
    static QFont SerbianFont(const QFont& font);

    SerbianLine(const QString& text, const QFont& font);
    qreal Width() const { return width_; }
    // Draws the line centred in the rectangle, as drawText with Qt::AlignCenter does.
    void DrawCentred(QPainter& painter, const QRectF& rect) const;
    // The glyph indexes of the shaped line, for tests.
    QList<quint32> GlyphIndexes() const { return run_.glyphIndexes(); }

private:
    QGlyphRun run_;
    qreal width_ = 0;
};
