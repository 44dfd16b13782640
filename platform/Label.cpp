// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Static text, sized to its caption when asked.
#include "platform/Label.h"

#include "platform/PropertyValues.h"
#include "platform/QtBridge.h"

#include <QFontMetrics>
#include <QLabel>

#include <cmath>

TLabel::TLabel(const ControlSite& site) : TControl(site) {
    auto label = std::make_unique<QLabel>();
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AttachWidget(std::move(label));
}

void TLabel::SetCaption(const AnsiString& caption) {
    caption_ = caption;
    static_cast<QLabel*>(OwnWidget())->setText(ToQString(caption));
    fitToText();
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    fitToText();
}

void TLabel::ApplyFont() {
    TControl::ApplyFont();
    fitToText();
}

// Measuring loads the font's face: on a form that is not on the screen, the label
// is measured only once its size is read or its form is shown.
void TLabel::fitToText() {
    if (!autoSize_ || !OwnWidget() || Loading())
        return;
    fitPending_ = true;
    if (FormShown())
        SettleSize();
}

// An auto-sized label is as wide as its text in its font, so that a face wider
// than the one the layout was made with never cuts the text; the width is taken
// at the form's scale, where font sizes round to whole pixels.
void TLabel::SettleSize() {
    if (!fitPending_)
        return;
    fitPending_ = false;
    const double scale = Scale();
    const QFontMetrics metrics(ToQFont(*Font(), scale));
    const int width =
        static_cast<int>(std::ceil(metrics.horizontalAdvance(ToQString(caption_)) / scale)) + 2;
    const int height = static_cast<int>(std::ceil(metrics.height() / scale));
    SetBounds(Left(), Top(), width, std::max(Height(), height));
}

void TLabel::SetProperty(const DescriptionProperty& property) {
    if (property.name == "Caption")
        SetCaption(property.String());
    else if (property.name == "AutoSize")
        SetAutoSize(property.Boolean());
    else
        TControl::SetProperty(property);
}
