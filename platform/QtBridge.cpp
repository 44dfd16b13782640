// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between the layer's values and Qt's, in one place.
#include "platform/QtBridge.h"

#include "cyrillic/Transliteration.h"
#include "platform/TermScript.h"

#include <QRegularExpression>

#include <cmath>

// Each byte becomes exactly one QChar, as every Windows-1250 code point fits in 16 bits, so the
// result has one character per byte of the text.
QString ToQString(const AnsiString& text) {
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (char c : text)
        out += QChar(static_cast<char16_t>(Cp1250ToUnicode(static_cast<unsigned char>(c))));
    return out;
}

QString ToQString(Utf8View text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A character with no Windows-1250 byte becomes one '?', so the result has one byte per UTF-16
// unit of the QString.
AnsiString FromQString(const QString& text) {
    AnsiString out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        const auto byte = UnicodeToCp1250(c.unicode());
        out += byte ? static_cast<char>(*byte) : '?';
    }
    return out;
}

bool FitsCp1250(const QString& text) {
    for (QChar c : text) {
        if (!UnicodeToCp1250(c.unicode()))
            return false;
    }
    return true;
}

// Text without Cyrillic comes back untouched, with the caret where it was.
void TakeCyrillicAsLatin(QString& text, int& position) {
    if (!cyrillic::HasCyrillic(text.toStdU32String()))
        return;
    // Capitals typed one by one: Љ became Lj before the У after it, which makes it LJ.
    static const QRegularExpression pairBeforeCapital(
        QStringLiteral("(?:(?<=[LN])j|(?<=D)ž)(?=[\\x{0400}-\\x{042F}])"));
    // The matches run over a copy, so uppercasing in place cannot disturb them; each change swaps
    // one letter for one, so later offsets still hold. Example: "LjУ" has its j matched and
    // becomes "LJУ".
    for (auto match = pairBeforeCapital.globalMatch(QString(text)); match.hasNext();) {
        const qsizetype at = match.next().capturedStart();
        text[at] = text[at].toUpper();
    }
    const std::u32string wide = text.toStdU32String();
    // The caret's new place is the length of the Latin form of the text before it: a caret at 1
    // after "Љ" moves to 2 after "Lj".
    const QString before = text.left(position);
    text = QString::fromStdU32String(cyrillic::ToLatin(wide));
    position = static_cast<int>(
        QString::fromStdU32String(cyrillic::ToLatin(before.toStdU32String())).size());
}

QString ShownTermText(const QString& term) {
    if (ShownTermScript() == TermScript::Latin)
        return term;
    return QString::fromStdU32String(cyrillic::ToCyrillic(term.toStdU32String()));
}

QColor ToQColor(TColor color, const QPalette& palette) {
    switch (color) {
    case clBtnFace:
        return palette.color(QPalette::Button);
    case clWindowText:
        return palette.color(QPalette::WindowText);
    case clInactiveBorder:
        return palette.color(QPalette::Window);
    case clActiveBorder:
        return palette.color(QPalette::Midlight);
    default:
        break;
    }
    // Any other TColor is fixed, with red in its lowest byte, green in the next and blue in the
    // third: 0x0000FF gives red 255, green 0, blue 0.
    const auto value = static_cast<std::uint32_t>(color);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QFont ToQFont(const TFont& font, double scale) {
    const auto& name = font.Name();
    const bool windowsSans = name == "MS Sans Serif" || name == "Microsoft Sans Serif";
    QFont qfont(windowsSans ? QStringLiteral("Liberation Sans") : ToQString(name));
    qfont.setStyleHint(QFont::SansSerif);
    // Height gives the same size whatever its sign; the scaled size is rounded and kept at 1 or
    // more: -11 at scale 1.5 gives 16.5, rounded to 17.
    const int pixels = std::abs(font.Height());
    qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * scale))));
    qfont.setBold(font.Style() & fsBold);
    qfont.setItalic(font.Style() & fsItalic);
    qfont.setUnderline(font.Style() & fsUnderline);
    qfont.setStrikeOut(font.Style() & fsStrikeOut);
    return qfont;
}

QRect PlacedRect(int left, int top, int width, int height, const Placement& placement) {
    const double scale = placement.scale;
    // Each edge is scaled and rounded on its own, and the size is taken from the edges, so
    // neighbours meet without gap or overlap: at scale 1.5, left 1 width 1 spans 2 to 3, and left
    // 2 width 1 spans 3 to 5.
    const auto x0 = std::lround(left * scale);
    const auto y0 = std::lround(top * scale);
    const auto x1 = std::lround((left + width) * scale);
    const auto y1 = std::lround((top + height) * scale);
    return QRect(placement.originX + static_cast<int>(x0), placement.originY + static_cast<int>(y0),
                 static_cast<int>(x1 - x0), static_cast<int>(y1 - y0));
}
