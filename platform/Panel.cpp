// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Panels: a bevelled rectangle with a centred caption that always fits.
#include "platform/Panel.h"

#include "platform/PropertyValues.h"
#include "platform/QtBridge.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace {

// Draws the panel itself, so that its look never depends on whether it is enabled.
class PanelWidget : public QWidget {
public:
    explicit PanelWidget(TPanel* panel) : panel_(panel) { setFocusPolicy(Qt::NoFocus); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPalette& pal = palette();
        const QRect r = rect();
        painter.fillRect(r, ToQColor(panel_->Color(), pal));
        const int bevel = std::max(1, static_cast<int>(panel_->Scale()));
        painter.fillRect(QRect(r.left(), r.top(), r.width(), bevel), Qt::white);
        painter.fillRect(QRect(r.left(), r.top(), bevel, r.height()), Qt::white);
        const QColor shadow(128, 128, 128);
        painter.fillRect(QRect(r.left(), r.bottom() - bevel + 1, r.width(), bevel), shadow);
        painter.fillRect(QRect(r.right() - bevel + 1, r.top(), bevel, r.height()), shadow);
        const QString caption = ToQString(panel_->Caption());
        painter.setFont(fittingFont(caption, r.width() - 2 * (bevel + 1)));
        painter.setPen(ToQColor(panel_->Font()->Color(), pal));
        painter.drawText(r, Qt::AlignCenter, caption);
    }

    // The panel's font, or where the caption would run past the bevel, the largest
    // size of it at which the caption fits between the bevels.
    QFont fittingFont(const QString& caption, int room) const {
        QFont fitted = font();
        while (fitted.pixelSize() > 1 && QFontMetrics(fitted).horizontalAdvance(caption) > room)
            fitted.setPixelSize(fitted.pixelSize() - 1);
        return fitted;
    }

    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton;
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool click = pressed_ && event->button() == Qt::LeftButton &&
                           rect().contains(event->position().toPoint());
        pressed_ = false;
        if (click)
            panel_->Click();
    }

private:
    TPanel* panel_;
    bool pressed_ = false;
};

} // namespace

TPanel::TPanel(const ControlSite& site) : TControl(site) {
    AttachWidget(std::make_unique<PanelWidget>(this));
}

void TPanel::SetCaption(const AnsiString& caption) {
    if (caption_ != caption) {
        caption_ = caption;
        Widget()->update();
        describeCaption();
        Changed();
    }
}

void TPanel::SetAccessibleName(const AnsiString& name) {
    TControl::SetAccessibleName(name);
    describeCaption();
}

void TPanel::SetPlaceholder(const AnsiString& placeholder) {
    placeholder_ = placeholder;
    describeCaption();
}

void TPanel::describeCaption() {
    if (AccessibleName().empty())
        return;
    const bool quiet = caption_ == AccessibleName() || caption_ == placeholder_;
    SetAccessibleDescription(quiet ? AnsiString() : caption_);
}

void TPanel::SetColor(TColor color) {
    if (color_ != color) {
        color_ = color;
        Widget()->update();
        Changed();
    }
}

void TPanel::Click() {
    if (Enabled())
        Dispatch(OnClick, this);
}

// A disabled panel draws as before and ignores clicks in its release handler.
void TPanel::ApplyEnabled() {}

void TPanel::SetProperty(const DescriptionProperty& property) {
    if (property.name == "Caption")
        SetCaption(property.String());
    else if (property.name == "Color")
        SetColor(ColorValue(property));
    else
        TControl::SetProperty(property);
}

bool TPanel::AssignEvent(std::string_view event, const EventHandler& handler) {
    return AssignSlot(event, "OnClick", OnClick, handler);
}

bool TPanel::HasEvent(std::string_view event) const {
    return event == "OnClick";
}
