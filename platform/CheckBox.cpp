// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Check boxes whose click comes only from the user.
#include "platform/CheckBox.h"

#include "platform/PropertyValues.h"
#include "platform/QtBridge.h"

#include <QCheckBox>
#include <QProxyStyle>

#include <cmath>

namespace {

// Draws the box's square at the form's scale, so it grows with its caption.
class ScaledIndicatorStyle : public QProxyStyle {
public:
    explicit ScaledIndicatorStyle(double scale) : scale_(scale) {}
    double scale() const { return scale_; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight ||
            metric == PM_CheckBoxLabelSpacing)
            return static_cast<int>(std::lround(size * scale_));
        return size;
    }

private:
    double scale_;
};

// A check box whose square follows the form's scale; it owns the style that draws it.
class CheckBoxWidget : public QCheckBox {
public:
    ~CheckBoxWidget() override { setStyle(nullptr); }

    void setIndicatorScale(double scale) {
        if (scale == (style_ ? style_->scale() : 1.0))
            return;
        auto style = std::make_unique<ScaledIndicatorStyle>(scale);
        setStyle(style.get());
        style_ = std::move(style);
    }

private:
    std::unique_ptr<ScaledIndicatorStyle> style_;
};

} // namespace

TCheckBox::TCheckBox(const ControlSite& site) : TControl(site) {
    auto box = std::make_unique<CheckBoxWidget>();
    // clicked comes only from the user, never from SetChecked.
    QObject::connect(box.get(), &QCheckBox::clicked, [this] { Dispatch(OnClick, this); });
    AttachWidget(std::move(box));
}

void TCheckBox::ApplyFont() {
    TControl::ApplyFont();
    static_cast<CheckBoxWidget*>(Widget())->setIndicatorScale(Scale());
}

void TCheckBox::SetCaption(const AnsiString& caption) {
    caption_ = caption;
    static_cast<QCheckBox*>(Widget())->setText(ToQString(caption));
}

bool TCheckBox::Checked() const {
    return static_cast<QCheckBox*>(Widget())->isChecked();
}

void TCheckBox::SetChecked(bool checked) {
    static_cast<QCheckBox*>(Widget())->setChecked(checked);
}

void TCheckBox::SetProperty(const DescriptionProperty& property) {
    if (property.name == "Caption")
        SetCaption(property.String());
    else if (property.name == "Checked")
        SetChecked(property.Boolean());
    else if (property.name == "State")
        SetChecked(EnumValue<bool>(property, {{"cbChecked", true}, {"cbUnchecked", false}}));
    else
        TControl::SetProperty(property);
}

bool TCheckBox::AssignEvent(std::string_view event, const EventHandler& handler) {
    return AssignSlot(event, "OnClick", OnClick, handler);
}

bool TCheckBox::HasEvent(std::string_view event) const {
    return event == "OnClick";
}
