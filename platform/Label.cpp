#include "platform/Label.h"

#include "platform/Form.h"
#include "platform/PropertyValues.h"
#include "platform/QtBridge.h"

#include <QFontMetrics>
#include <QLabel>

#include <cmath>

TLabel::TLabel(TForm* form) : TControl(form) {
    auto label = std::make_unique<QLabel>();
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AttachWidget(std::move(label));
}

void TLabel::SetCaption(const AnsiString& caption) {
    caption_ = caption;
    static_cast<QLabel*>(Widget())->setText(ToQString(caption));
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

// An auto-sized label is as wide as its text in its font, so that a face wider
// than the one the layout was made with never cuts the text.
void TLabel::fitToText() {
    if (!autoSize_ || !Widget())
        return;
    const QFontMetrics metrics(ToQFont(*Font(), 1.0));
    const int width = metrics.horizontalAdvance(ToQString(caption_)) + 1;
    SetBounds(Left(), Top(), std::max(width, 1), std::max(Height(), metrics.height()));
}

void TLabel::SetProperty(const DescriptionProperty& property) {
    if (property.name == "Caption")
        SetCaption(property.String());
    else if (property.name == "AutoSize")
        SetAutoSize(property.Boolean());
    else
        TControl::SetProperty(property);
}
