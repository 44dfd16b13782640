// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The common ground of the visible controls: bounds, visibility, font, hint, focus and
// what a screen reader calls them.
#include "platform/Control.h"

#include "platform/PropertyValues.h"
#include "platform/QtBridge.h"

#include <QWidget>

// The site's font is copied, so later changes to the form's font do not reach this control.
// site.font must not be null.
TControl::TControl(const ControlSite& site)
    : TComponent(site.owner), window_(site.window), host_(site.host), font_(*site.font),
      loading_(site.loading) {
    // While loading, a font change is only recorded, and Loaded applies the final font once.
    // OnChange is raised either way.
    font_.OnChange = [this] {
        if (!loading_)
            ApplyFont();
        Changed();
    };
}

TControl::~TControl() = default;

// Widgets are often made after the setters have run, so the stored state is pushed into the new
// widget here. Enabled, hint, cursor and accessible texts are set only when they differ from a
// fresh widget's defaults.
void TControl::AttachWidget(std::unique_ptr<QWidget> widget) {
    widget_ = std::move(widget);
    widget_->setParent(window_);
    widget_->setAutoFillBackground(false);
    UpdateGeometry();
    if (!loading_)
        ApplyFont();
    if (!enabled_)
        ApplyEnabled();
    if (showHint_)
        SetHint(hint_);
    if (cursor_ != crDefault)
        SetCursor(cursor_);
    if (!accessibleName_.empty())
        widget_->setAccessibleName(ToQString(accessibleName_));
    if (!accessibleDescription_.empty())
        SetAccessibleDescription(accessibleDescription_);
    widget_->setVisible(visible_);
    // A widget made after its form has realized its controls must join the focus chain now, or Tab
    // would skip it.
    if (formRealized())
        host_->OrderTabs();
}

bool TControl::formRealized() const {
    return host_ && host_->ControlsRealized();
}

// Gives null when there is no widget yet, or when its focus policy lacks the Tab bit (for example
// NoFocus or ClickFocus).
QWidget* TControl::TabStop() const {
    QWidget* widget = widget_.get();
    return widget && (widget->focusPolicy() & Qt::TabFocus) ? widget : nullptr;
}

bool TControl::FormShown() const {
    return window_ && window_->isVisible();
}

void TControl::Loaded() {
    loading_ = false;
    ApplyFont();
}

// The bounds stay in the form's pixels; UpdateGeometry maps them through the placement each time.
void TControl::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    UpdateGeometry();
}

void TControl::UpdateGeometry() {
    if (widget_)
        widget_->setGeometry(PlacedRect(left_, top_, width_, height_, placement_));
}

void TControl::SetPlacement(const Placement& placement) {
    placement_ = placement;
    UpdateGeometry();
    ApplyFont();
}

// A control whose widget is still unmade is realized only when it becomes visible on a realized
// form. A hidden one keeps waiting.
void TControl::SetVisible(bool visible) {
    visible_ = visible;
    if (!widget_ && visible && formRealized())
        realize();
    if (widget_)
        widget_->setVisible(visible);
}

// Returning early keeps OnChange for real changes only.
void TControl::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    ApplyEnabled();
    Changed();
}

void TControl::ApplyEnabled() {
    if (widget_)
        widget_->setEnabled(enabled_);
}

void TControl::ApplyFont() {
    if (!widget_)
        return;
    widget_->setFont(ToQFont(font_, placement_.scale));
    // A new scale leaves the colours as they are: setting them again would only
    // have Qt resolve the palette once more for every control.
    QPalette palette = widget_->palette();
    // Desktop colours are resolved against a default QPalette, not the widget's own.
    const QColor text = ToQColor(font_.Color(), QPalette());
    bool recoloured = false;
    // Three roles in two groups make six entries. The palette is set again only when one of them
    // is unset or differs, and the Disabled group is left to Qt.
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            if (!palette.isBrushSet(group, role) || palette.color(group, role) != text) {
                palette.setColor(group, role, text);
                recoloured = true;
            }
        }
    }
    if (recoloured)
        widget_->setPalette(palette);
    widget_->update();
}

void TControl::SetHint(const AnsiString& hint) {
    hint_ = hint;
    if (widget_)
        widget_->setToolTip(showHint_ ? ToQString(hint_) : QString());
}

void TControl::SetShowHint(bool show) {
    showHint_ = show;
    SetHint(hint_);
}

// Every cursor other than crHandPoint shows as the arrow.
void TControl::SetCursor(TCursor cursor) {
    cursor_ = cursor;
    if (widget_)
        widget_->setCursor(cursor == crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TControl::SetAccessibleName(const AnsiString& name) {
    accessibleName_ = name;
    if (widget_)
        widget_->setAccessibleName(ToQString(name));
}

void TControl::SetAccessibleDescription(const AnsiString& description) {
    accessibleDescription_ = description;
    if (widget_)
        widget_->setAccessibleDescription(ToQString(description));
}

// Realizing first lets a control whose widget is still unmade take the focus. If nothing is made,
// the call does nothing.
void TControl::SetFocus() {
    realize();
    if (widget_)
        widget_->setFocus(Qt::OtherFocusReason);
}

bool TControl::Focused() const {
    return widget_ && widget_->hasFocus();
}

void TControl::SetProperty(const DescriptionProperty& property) {
    const auto& name = property.name;
    // Each bound keeps the other three as they stand, so the order of the description's properties
    // makes no difference. Font names are tried last, and any other name throws.
    if (name == "Left")
        SetBounds(property.Integer(), top_, width_, height_);
    else if (name == "Top")
        SetBounds(left_, property.Integer(), width_, height_);
    else if (name == "Width")
        SetBounds(left_, top_, property.Integer(), height_);
    else if (name == "Height")
        SetBounds(left_, top_, width_, property.Integer());
    else if (name == "Visible")
        SetVisible(property.Boolean());
    else if (name == "Enabled")
        SetEnabled(property.Boolean());
    else if (name == "Hint")
        SetHint(property.String());
    else if (name == "ShowHint")
        SetShowHint(property.Boolean());
    else if (name == "Cursor")
        SetCursor(
            EnumValue<TCursor>(property, {{"crDefault", crDefault}, {"crHandPoint", crHandPoint}}));
    else if (name == "TabOrder")
        SetTabOrder(property.Integer());
    else if (!ApplyFontProperty(font_, property))
        TComponent::SetProperty(property);
}
