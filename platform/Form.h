#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Font.h"
#include "platform/SysUtils.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class QEventLoop;
class QWidget;
class TControl;
class FormWidget;

enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
using TBorderIcons = unsigned;
enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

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
class TForm : public TComponent {
public:
    TForm(TComponent* owner, const std::string& description);
    // Builds the form from description text given in memory, under that name.
    TForm(TComponent* owner, const std::string& description, std::string_view text);
    ~TForm() override;

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TFont* Font() { return &font_; }

    // Changing the border style or the window state applies at once, except inside
    // OnPaint, where it applies right after the paint. Setting the value the form
    // already has changes nothing. bsNone with wsMaximized fills the whole screen.
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState state);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons);

    // Left and Top place the outer frame on the screen; the client size excludes it.
    int Left() const;
    int Top() const;
    void SetLeft(int left);
    void SetTop(int top);
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    // The outer size, frame included.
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
    TModalResult ShowModal();

    TCanvas* Canvas() { return &canvas_; }

    TNotifyEvent OnCreate;
    TNotifyEvent OnActivate;
    TNotifyEvent OnPaint;
    TKeyEvent OnKeyDown;
    TCloseQueryEvent OnCloseQuery;

    TComponent* FindComponent(std::string_view name) const;
    const std::vector<std::unique_ptr<TComponent>>& Components() const { return components_; }
    const std::string& DescriptionName() const { return description_; }

    // How many screen pixels one of the form's pixels takes, and where the form's
    // layout begins in its window; controls are placed through these.
    double Scale() const { return scale_; }
    int OriginX() const { return originX_; }
    int OriginY() const { return originY_; }

    QWidget* Widget() const;

    void SetProperty(const DescriptionProperty& property) override;
    bool AssignEvent(std::string_view event, const EventHandler& handler) override;
    bool HasEvent(std::string_view event) const override;

    // Used by the application: raises OnCreate, and fails for a description event
    // that no handler took.
    void FinishCreation();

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
    friend class FormWidget;
    struct PendingEvent {
        TComponent* component;
        std::string event;
        std::string handler;
        int line;
    };
    struct NamedHandler {
        std::string name;
        EventHandler handler;
    };

    void load(std::string_view text);
    static std::string readDescription(const std::string& description);
    void createChildren(const struct DescriptionObject& object);
    void applyProperty(TComponent& component, const struct DescriptionProperty& property);
    void resolveEvents(const std::vector<NamedHandler>& handlers);
    void applyWindowMode();
    void applyFlags();
    void relayout();
    void paintStarted();
    void paintFinished();
    void activated();
    bool closeRequested();
    void hidden();
    void resized();
    void placeFrame(int left, int top);
    void sizeClient(int width, int height);
    void settleGeometry(bool restart);
    std::string describe(int line, const std::string& what) const;

    std::string description_;
    std::unique_ptr<FormWidget> widget_;
    std::vector<std::unique_ptr<TComponent>> components_;
    std::vector<PendingEvent> pendingEvents_;
    AnsiString caption_;
    TColor color_ = clBtnFace;
    TFont font_;
    TBorderStyle borderStyle_ = bsSizeable;
    TWindowState windowState_ = wsNormal;
    TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    bool keyPreview_ = false;
    bool visibleAtStart_ = false;
    bool modal_ = false;
    bool painting_ = false;
    bool modeChangePending_ = false;
    // Size and place asked for and not yet seen to hold.
    bool sizePending_ = false;
    bool framePending_ = false;
    int wantedWidth_ = 0;
    int wantedHeight_ = 0;
    int wantedOuterWidth_ = 0; // 0: the client size was asked for
    int wantedOuterHeight_ = 0;
    int wantedLeft_ = 0;
    int wantedTop_ = 0;
    int settleChecks_ = 0;
    int settledChecks_ = 0;
    QEventLoop* modalLoop_ = nullptr;
    TCanvas canvas_;
    int designWidth_ = 0;
    int designHeight_ = 0;
    double scale_ = 1.0;
    int originX_ = 0;
    int originY_ = 0;
};

template <class T> T* TForm::Find(std::string_view name) const {
    auto* found = dynamic_cast<T*>(FindComponent(name));
    if (!found)
        throw Exception(description_ + ": no control named " + std::string(name) + " of its class");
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
    resolveEvents(handlers);
}
