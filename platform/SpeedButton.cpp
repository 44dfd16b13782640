// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Flat buttons with a vector glyph.
#include "platform/SpeedButton.h"

#include "platform/PropertyValues.h"
#include "platform/QtBridge.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QToolButton>

namespace {

// A button face with the glyph drawn as a vector picture, sharp at any scale.
class SpeedButtonWidget : public QToolButton {
public:
    // The widget keeps the TSpeedButton to read its current scale at each paint.
    explicit SpeedButtonWidget(TSpeedButton* button) : button_(button) {
        setFocusPolicy(Qt::NoFocus);
        setToolButtonStyle(Qt::ToolButtonTextOnly);
    }

    void setGlyph(const QString& resource) { glyph_.load(resource); }
    bool hasGlyph() const { return glyph_.isValid(); }

protected:
    void paintEvent(QPaintEvent* event) override {
        // Qt draws the face and caption first, and the picture goes on top.
        QToolButton::paintEvent(event);
        if (!glyph_.isValid())
            return;
        QPainter painter(this);
        const double scale = button_->Scale();
        // The picture is 32 by 32 at scale 1 and grows with the form's scale, centred on the
        // button whatever its size.
        const QSizeF size = QSizeF(32, 32) * scale;
        QRectF box(QPointF(0, 0), size);
        box.moveCenter(QRectF(rect()).center());
        if (isDown())
            box.translate(1, 1);
        glyph_.render(&painter, box);
    }

private:
    TSpeedButton* button_;
    QSvgRenderer glyph_;
};

} // namespace

TSpeedButton::TSpeedButton(const ControlSite& site) : TControl(site) {
    auto button = std::make_unique<SpeedButtonWidget>(this);
    // A user's click raises OnClick directly, while Click checks Enabled itself.
    QObject::connect(button.get(), &QToolButton::clicked, [this] { Dispatch(OnClick, this); });
    // The widget is handed to AttachWidget; Widget() later returns it, which the casts in
    // SetCaption and SetGlyph rely on.
    AttachWidget(std::move(button));
}

void TSpeedButton::SetCaption(const AnsiString& caption) {
    caption_ = caption;
    // The caption is kept in Windows-1250, and the widget shows its Unicode form.
    static_cast<QToolButton*>(Widget())->setText(ToQString(caption));
}

void TSpeedButton::SetGlyph(const std::string& picture) {
    auto* widget = static_cast<SpeedButtonWidget*>(Widget());
    // Pictures are looked up among the program's resources under ":/pictures/"; a name that does
    // not load as a picture raises Exception.
    widget->setGlyph(QStringLiteral(":/pictures/") + ToQString(picture));
    if (!widget->hasGlyph())
        throw Exception("no picture named " + picture);
    widget->update();
}

void TSpeedButton::Click() {
    // A disabled button ignores Click, as it ignores the user.
    if (Enabled())
        Dispatch(OnClick, this);
}

void TSpeedButton::SetProperty(const DescriptionProperty& property) {
    // Caption and Glyph are handled here, and any other property goes to TControl.
    if (property.name == "Caption")
        SetCaption(property.String());
    else if (property.name == "Glyph")
        SetGlyph(property.String());
    else
        TControl::SetProperty(property);
}

bool TSpeedButton::AssignEvent(std::string_view event, const EventHandler& handler) {
    return AssignSlot(event, "OnClick", OnClick, handler);
}

bool TSpeedButton::HasEvent(std::string_view event) const {
    return event == "OnClick";
}
