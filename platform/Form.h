// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A form as the program sees it: its properties, its events and its ways of showing.
#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Font.h"
#include "platform/FormLoader.h"
#include "platform/SysUtils.h"
#include "platform/WindowMode.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class QEventLoop;
class QWidget;
class FormWindow;
struct Placement;

// The pen and brush colours of a form's canvas. Nothing of ours draws with them.
class TCanvas {
public:
    struct Tool {
        TColor Color() const { return color; }
        void SetColor(TColor c) { color = c; }
        TColor color = clBlack;
    };
    Tool* Pen() { return &pen_; }
    Tool* Brush() { return &brush_; }

private:
    Tool pen_;
    Tool brush_ = {clWhite};
};

// A window laid out by its description, a resource ":/forms/<description>". Its
// controls become components that derived classes take as named members with
// Find, and the description's event names bind to the handlers that the derived
// class lists in BindHandlers. Closing a form hides it; it lives until the
// application ends.
class TForm : public TComponent, public ControlHost {
public:
    TForm(TComponent* owner, const Utf8String& description);
    // Builds the form from description text given in memory, under that name.
    TForm(TComponent* owner, const Utf8String& description, Utf8View text);
    ~TForm() override;

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TFont* Font() { return &font_; }

    // Changing the border style or the window state applies at once, except inside
    // OnPaint, where it applies right after the paint. Setting the value the form
    // already has changes nothing. bsNone with wsMaximized fills the whole screen.
    TBorderStyle BorderStyle() const;
    void SetBorderStyle(TBorderStyle style);
    TWindowState WindowState() const;
    void SetWindowState(TWindowState state);
    TBorderIcons BorderIcons() const;
    void SetBorderIcons(TBorderIcons icons);
    // Filling the whole screen, the form's layout (the client size its description
    // gives) is scaled uniformly to the largest size that fits, and centred. Forms
    // that do not ask for it are drawn 1:1 in any mode.
    void ScaleInFullScreen();
    // The client size the form's description gives.
    int DesignClientWidth() const { return designWidth_; }
    int DesignClientHeight() const { return designHeight_; }

    // Left and Top place the outer frame on the screen; the client size excludes it.
    int Left() const;
    int Top() const;
    void SetLeft(int left);
    void SetTop(int top);
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    // The outer size, frame included, whatever frame the window manager draws.
    void SetWidth(int width);
    void SetHeight(int height);

    // The form sees every key press before the focused control when on.
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on) { keyPreview_ = on; }

    bool Visible() const;
    void Show();
    void Hide();
    // Asks OnCloseQuery, then hides the form; for the main form that ends the program.
    void Close();
    // Shows the form above the others and returns when it closes. The windows behind
    // keep painting meanwhile but take no input.
    void ShowModal();

    TCanvas* Canvas() { return &canvas_; }

    TNotifyEvent OnCreate;
    TNotifyEvent OnActivate;
    TNotifyEvent OnPaint;
    TKeyEvent OnKeyDown;
    TCloseQueryEvent OnCloseQuery;

    // Does what the controls left until the form is first shown (see
    // TControl::Realize and SettleSize); showing and painting the form does it too.
    void PrepareControls();
    // Draws each shown control once off the screen, so that the form's first showing
    // finds the glyphs of its text drawn; the form's own OnPaint is not raised.
    void DrawControlsOnce();
    // Controls shown after the form made its controls' widgets make theirs as they appear.
    bool ControlsRealized() const override { return realized_; }
    void OrderTabs() override;

    TComponent* FindComponent(std::string_view name) const;
    const std::vector<std::unique_ptr<TComponent>>& Components() const;

    QWidget* Widget() const;

    void SetProperty(const DescriptionProperty& property) override;
    bool AssignEvent(std::string_view event, const EventHandler& handler) override;
    bool HasEvent(std::string_view event) const override;

    // Used by the application: raises OnCreate, and fails for a description event
    // that no handler took. A form its description makes visible counts as shown from
    // then on; its window reaches the screen at Appear, unless shown or hidden before.
    void FinishCreation();
    void Appear();

protected:
    template <class T> T* Find(std::string_view name) const;

    template <class F>
    using Method = std::variant<void (F::*)(TObject*), void (F::*)(TObject*, Word&, TShiftState),
                                void (F::*)(TObject*, bool&)>;
    template <class F> struct Handler {
        const char* name;
        Method<F> method;
    };
    // Binds each event of the description to the handler of the name it gives.
    template <class F> void BindHandlers(std::initializer_list<Handler<F>> table);

private:
    void realizeControls();
    void settleSizes();
    void loadFonts();
    void activated();
    void focusOpeningControl();
    bool closeRequested();
    void hidden();
    void placed(const Placement& placement);

    Utf8String description_;
    // The form owns its window, and the window is the Qt parent of the controls'
    // widgets; the controls, which own those widgets, go first.
    std::unique_ptr<FormWindow> window_;
    TFont font_;
    FormLoader loader_;
    AnsiString caption_;
    TColor color_ = clBtnFace;
    bool keyPreview_ = false;
    bool visibleAtStart_ = false;
    bool appearing_ = false;
    bool realized_ = false;
    QEventLoop* modalLoop_ = nullptr;
    // The control that had the focus when the window was last hidden; it has it again
    // when the window comes back.
    TControl* activeControl_ = nullptr;
    TCanvas canvas_;
    int designWidth_ = 0;
    int designHeight_ = 0;
};

template <class T> T* TForm::Find(std::string_view name) const {
    auto* found = dynamic_cast<T*>(FindComponent(name));
    if (!found)
        throw Exception(Utf8ToCp1250Shown(description_) + ": no control named " +
                        std::string(name) + " of its class");
    return found;
}

namespace form_detail {
template <class F> EventHandler bind(F* self, void (F::*method)(TObject*)) {
    return TNotifyEvent([self, method](TObject* sender) { (self->*method)(sender); });
}
template <class F> EventHandler bind(F* self, void (F::*method)(TObject*, Word&, TShiftState)) {
    return TKeyEvent([self, method](TObject* sender, Word& key, TShiftState shift) {
        (self->*method)(sender, key, shift);
    });
}
template <class F> EventHandler bind(F* self, void (F::*method)(TObject*, bool&)) {
    return TCloseQueryEvent(
        [self, method](TObject* sender, bool& canClose) { (self->*method)(sender, canClose); });
}
} // namespace form_detail

template <class F> void TForm::BindHandlers(std::initializer_list<Handler<F>> table) {
    F* self = static_cast<F*>(this);
    std::vector<NamedHandler> handlers;
    for (const auto& entry : table) {
        handlers.push_back(
            {entry.name, std::visit([self](auto method) { return form_detail::bind(self, method); },
                                    entry.method)});
    }
    loader_.Bind(handlers);
}
