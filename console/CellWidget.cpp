// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One board cell in the console, drawn with its term at all times.
#include "console/CellWidget.h"

#include "cyrillic/Transliteration.h"
#include "platform/SerbianText.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace console {

namespace {

QFont termFont(const QFont& base) {
    QFont font = base;
    font.setBold(true);
    return font;
}

QFont tagFont(const QFont& base) {
    QFont font = base;
    font.setPixelSize(std::max(8, base.pixelSize() * 11 / 20));
    return font;
}

// The dashed frame of an unopened cell, two pixels wide, is filled with a pattern of
// dashes: stroking a dashed pen cost more than the rest of the cell together.
constexpr QRgb unopenedFrame = qRgb(64, 64, 64);
constexpr int frameWidth = 2;
constexpr int dashLength = 8;
constexpr int dashGap = 4;

QBrush dashes(bool across) {
    const QSize dash = across ? QSize(dashLength, frameWidth) : QSize(frameWidth, dashLength);
    QImage image(across ? QSize(dashLength + dashGap, frameWidth)
                        : QSize(frameWidth, dashLength + dashGap),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(QRect(QPoint(0, 0), dash), QColor(unopenedFrame));
    return QBrush(image);
}

void drawDashedFrame(QPainter& painter, const QRect& r) {
    static const QBrush across = dashes(true);
    static const QBrush down = dashes(false);
    painter.setBrushOrigin(r.topLeft());
    painter.fillRect(QRect(r.left(), r.top(), r.width(), frameWidth), across);
    painter.fillRect(QRect(r.left(), r.bottom() - frameWidth + 1, r.width(), frameWidth), across);
    painter.fillRect(QRect(r.left(), r.top(), frameWidth, r.height()), down);
    painter.fillRect(QRect(r.right() - frameWidth + 1, r.top(), frameWidth, r.height()), down);
}

} // namespace

CellWidget::CellWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void CellWidget::SetState(const watch::CellState& state) {
    if (state == state_)
        return;
    const bool enabledChanged = state.enabled != state_.enabled;
    state_ = state;
    setAccessibleDescription(state_.term); // the cell's name is its place on the board
    if (onClick_ && enabledChanged) {
        setEnabled(state_.enabled);
        setCursor(state_.enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    update();
}

void CellWidget::SetOnClick(std::function<void()> onClick) {
    onClick_ = std::move(onClick);
    setEnabled(!onClick_ || state_.enabled);
}

// The tag sits in the top left corner above the term, so a term of twenty wide
// letters has the whole width.
QSize CellWidget::sizeHint() const {
    const QFontMetrics term(termFont(font()));
    const QFontMetrics tag(tagFont(font()));
    return {term.horizontalAdvance(QString::fromUtf16(WidestTerm)) + 2 * term.averageCharWidth(),
            term.height() + tag.height() + 2};
}

// On a small screen a cell gives up to half its width and a third of its height; its
// term then shrinks to fit (see paintEvent).
QSize CellWidget::minimumSizeHint() const {
    const QSize full = sizeHint();
    return {full.width() / 2, full.height() * 2 / 3};
}

void CellWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, state_.background);
    // Unopened: a dashed frame and slanted letters; the audience sees only the tag.
    if (state_.unopened) {
        drawDashedFrame(painter, r);
    } else {
        painter.setPen(QPen(QColor(96, 96, 96), 1));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
    const QFont tag = tagFont(font());
    const int tagHeight = QFontMetrics(tag).height();
    painter.setFont(tag);
    painter.setPen(state_.text);
    painter.drawText(r.adjusted(5, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, state_.tag);
    QFont term = termFont(font());
    term.setItalic(state_.unopened);
    // Cyrillic takes the Serbian letter forms whatever the locale, as on the board.
    const bool serbian = cyrillic::HasCyrillic(state_.term.toStdU32String());
    if (serbian)
        term = SerbianLine::SerbianFont(term);
    const auto width = [&](const QFont& font) {
        return serbian ? SerbianLine(state_.term, font).Width()
                       : qreal(QFontMetrics(font).horizontalAdvance(state_.term));
    };
    // A term wider or taller than the cell's room is drawn smaller, never cut.
    const QRect room = r.adjusted(4, tagHeight / 2, -4, 0);
    while (term.pixelSize() > 8 &&
           (width(term) > room.width() || QFontMetrics(term).height() > room.height()))
        term.setPixelSize(term.pixelSize() - 1);
    painter.setFont(term);
    // A clue that the board locks now looks unavailable by its letters alone: the cell
    // keeps exactly the board's colour.
    const bool locked = onClick_ && !state_.enabled;
    painter.setPen(locked            ? palette().color(QPalette::Disabled, QPalette::WindowText)
                   : state_.unopened ? QColor(40, 40, 120)
                                     : state_.text);
    const QRect place = r.adjusted(2, tagHeight / 2, -2, 0);
    if (serbian)
        SerbianLine(state_.term, term).DrawCentred(painter, place);
    else
        painter.drawText(place, Qt::AlignCenter, state_.term);
}

void CellWidget::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void CellWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click && onClick_)
        onClick_();
}

} // namespace console
