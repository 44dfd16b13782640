// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The common ground of the visible controls: bounds, visibility, font, hint, focus and
// what a screen reader calls them.
#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Font.h"
#include "platform/Placement.h"

#include <memory>

class QWidget;

enum TCursor { crDefault, crHandPoint };

// What a control asks of the form it is on.
class ControlHost {
public:
    // Whether the form has made the widgets of its shown controls (see TControl::Realize).
    virtual bool ControlsRealized() const = 0;
    // Puts the focus chain in the controls' tab order (see TControl::TabStop).
    virtual void OrderTabs() = 0;

protected:
    ~ControlHost() = default;
};

// Where a new control goes: the component that owns it, the window its widget joins
// and the font it starts with (its form's).
struct ControlSite {
    TComponent* owner = nullptr;
    QWidget* window = nullptr;
    const TFont* font = nullptr;
    // Made from a description: the control takes its font only once all of its
    // described properties are in (see TControl::Loaded).
    bool loading = false;
    ControlHost* host = nullptr;
};

// A visible control on a form. Positions and sizes are the form's own pixels, as
// its description gives them; the placement its form pushes maps them to the window.
class TControl : public TComponent {
public:
    explicit TControl(const ControlSite& site);
    ~TControl() override;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const {
        settle();
        return width_;
    }
    int Height() const {
        settle();
        return height_;
    }
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // A disabled control takes no clicks, keys or focus.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    TFont* Font() { return &font_; }
    const TFont* Font() const { return &font_; }
    const AnsiString& Hint() const { return hint_; }
    void SetHint(const AnsiString& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }

    // What a screen reader calls the control ("A1", "Plavi: kolona A") and what it
    // reads after the name (an opened cell's term). Kept here and given to the widget
    // whenever it exists, as some controls make theirs only when their form is shown.
    const AnsiString& AccessibleName() const { return accessibleName_; }
    virtual void SetAccessibleName(const AnsiString& name);
    const AnsiString& AccessibleDescription() const { return accessibleDescription_; }
    void SetAccessibleDescription(const AnsiString& description);

    // Raised after a real change of the enabled state, the font or, for controls that
    // have them, the caption or the colour; lets another window follow the control.
    TNotifyEvent OnChange;

    void SetFocus();
    bool Focused() const;

    void SetProperty(const DescriptionProperty& property) override;
    // The description's properties are all in: applies the font they make up.
    void Loaded();

    // Takes the form's new placement: moves, resizes and re-fonts the widget.
    void SetPlacement(const Placement& placement);
    // How many window pixels one of the form's pixels takes.
    double Scale() const { return placement_.scale; }
    // The control's Qt widget, made and sized; for the layer and for tests that drive it.
    QWidget* Widget() const {
        realize();
        settle();
        return widget_.get();
    }
    // Makes the widget of a control that leaves it until its form is first shown or
    // something asks for it: a line editor lays its text out as it is made. A control
    // hidden then waits until it is shown.
    virtual void Realize() {}
    // Where the Tab key stops: the widget, once made, of a control that takes the focus.
    QWidget* TabStop() const;
    // Works out what a control leaves until its form is first painted or its size is
    // read: measuring text loads font faces that a form nobody opens never needs.
    virtual void SettleSize() {}

protected:
    // Each control class makes its widget in its constructor, or in Realize; the
    // control owns it (the window is only its Qt parent, for drawing). The widget
    // takes the control's state as it is.
    void AttachWidget(std::unique_ptr<QWidget> widget);
    void UpdateGeometry();
    // Called when the enabled state changes; panels only stop taking clicks.
    virtual void ApplyEnabled();
    virtual void ApplyFont();
    void Changed() { Dispatch(OnChange, this); }
    // The widget as it is, for the control's own work.
    QWidget* OwnWidget() const { return widget_.get(); }
    // Whether the control's form is on the screen (or on its way there).
    bool FormShown() const;
    // While a description is applied, the font waits for Loaded: measuring the
    // passing fonts of a description would load faces the control never shows.
    bool Loading() const { return loading_; }

private:
    // Whether the form has made its controls' widgets, so that one made later takes
    // its place in the tab order at once.
    bool formRealized() const;
    // A size or widget asked of a const control may first have to be worked out.
    void settle() const { const_cast<TControl*>(this)->SettleSize(); }
    void realize() const { const_cast<TControl*>(this)->Realize(); }

    QWidget* window_;
    ControlHost* host_;
    Placement placement_;
    std::unique_ptr<QWidget> widget_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    TFont font_;
    bool loading_;
    AnsiString hint_;
    bool showHint_ = false;
    TCursor cursor_ = crDefault;
    int tabOrder_ = -1;
    AnsiString accessibleName_;
    AnsiString accessibleDescription_;
};
