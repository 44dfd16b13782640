// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Serbian Cyrillic drawn with the Serbian letter forms, whatever the user's locale.
#include "platform/SerbianText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>

#include <hb.h>

#include <map>
#include <memory>
#include <tuple>

namespace {

// HarfBuzz reads the font's tables through Qt, so the face is the very file Qt draws.
hb_blob_t* fontTable(hb_face_t*, hb_tag_t tag, void* rawFont) {
    // The tag holds four characters, the first in its highest byte; they are unpacked into a
    // null-terminated name for QRawFont.
    const char name[5] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag), 0};
    // The table is copied to the heap and handed to the blob, whose destroy callback deletes it,
    // so the bytes live as long as HarfBuzz holds them.
    auto* table = new QByteArray(static_cast<const QRawFont*>(rawFont)->fontTable(name));
    if (table->isEmpty()) {
        delete table;
        // An empty table is reported as missing, so HarfBuzz shapes without it.
        return nullptr;
    }
    return hb_blob_create(table->constData(), static_cast<unsigned>(table->size()),
                          HB_MEMORY_MODE_READONLY, table,
                          [](void* data) { delete static_cast<QByteArray*>(data); });
}

// A HarfBuzz font in the face's own units, made once for each face.
struct ShapingFace {
    // The face is read through a pointer to the member raw, so the object must stay where it is;
    // copying is deleted and each one lives behind a unique_ptr.
    explicit ShapingFace(const QRawFont& font) : raw(font) {
        face = hb_face_create_for_tables(fontTable, &raw, nullptr);
        hb_face_set_upem(face, static_cast<unsigned>(raw.unitsPerEm()));
        hbFont = hb_font_create(face);
        const int upem = static_cast<int>(raw.unitsPerEm());
        // With the scale equal to units per em, every advance and offset comes back in font units,
        // turned into pixels later for the font's real size.
        hb_font_set_scale(hbFont, upem, upem);
    }
    ~ShapingFace() {
        hb_font_destroy(hbFont);
        hb_face_destroy(face);
    }
    ShapingFace(const ShapingFace&) = delete;
    ShapingFace& operator=(const ShapingFace&) = delete;

    QRawFont raw;
    hb_face_t* face = nullptr;
    hb_font_t* hbFont = nullptr;
};

// Faces are keyed by family, style and weight but not size, since one HarfBuzz font in font units
// serves every pixel size of the face.
ShapingFace& shapingFace(const QRawFont& font) {
    using Key = std::tuple<QString, QString, int>;
    // Kept to the end and never destroyed: a QRawFont must not outlive the application.
    static auto* faces = new std::map<Key, std::unique_ptr<ShapingFace>>;
    auto& face = (*faces)[Key(font.familyName(), font.styleName(), font.weight())];
    if (!face)
        face = std::make_unique<ShapingFace>(font);
    return *face;
}

} // namespace

QFont SerbianLine::SerbianFont(const QFont& font) {
    if (font.italic())
        return font;
    QFont upright(font);
    upright.setFamily(QStringLiteral("DejaVu Sans"));
    return upright;
}

SerbianLine::SerbianLine(const QString& text, const QFont& font) {
    QRawFont raw = QRawFont::fromFont(font, QFontDatabase::Cyrillic);
    // With no usable raw font or no text the line stays empty: Width is 0 and DrawCentred draws
    // nothing.
    if (!raw.isValid() || text.isEmpty())
        return;
    ShapingFace& face = shapingFace(raw);
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.utf16()),
                        static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Direction, script and language are set outright, so HarfBuzz takes the Serbian forms of the
    // font rather than the ones any default would give.
    hb_buffer_set_script(buffer, HB_SCRIPT_CYRILLIC);
    hb_buffer_set_language(buffer, hb_language_from_string("sr", -1));
    hb_shape(face.hbFont, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    // Pixels per font unit: pixel size 16 with 2048 units per em gives 0.0078125, so an advance of
    // 1024 units moves x by 8 pixels.
    const qreal unit = raw.pixelSize() / raw.unitsPerEm();
    QList<quint32> indexes;
    QList<QPointF> points;
    qreal x = 0;
    for (unsigned i = 0; i < count; ++i) {
        indexes.append(glyphs[i].codepoint);
        // Each glyph sits at the pen position plus its offset; HarfBuzz counts y upward and Qt
        // downward, hence the minus.
        points.append(QPointF(x + positions[i].x_offset * unit, -positions[i].y_offset * unit));
        x += positions[i].x_advance * unit;
    }
    hb_buffer_destroy(buffer);
    run_.setRawFont(raw);
    run_.setGlyphIndexes(indexes);
    run_.setPositions(points);
    // The width is the sum of all advances, the pen position after the last glyph.
    width_ = x;
}

void SerbianLine::DrawCentred(QPainter& painter, const QRectF& rect) const {
    if (run_.glyphIndexes().isEmpty())
        return;
    const QRawFont raw = run_.rawFont();
    // The baseline where drawText puts it: the line's height centred in the rectangle.
    const qreal height = raw.ascent() + raw.descent();
    // Example: a rectangle 30 high with ascent 12 and descent 4 puts the line's top 7 below the
    // rectangle's top and the baseline 19 below it.
    const QPointF origin(rect.left() + (rect.width() - width_) / 2,
                         rect.top() + (rect.height() - height) / 2 + raw.ascent());
    painter.drawGlyphRun(origin, run_);
}
