// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A form as the program sees it: its properties, its events and its ways of showing.
#include "platform/Form.h"

#include "platform/Control.h"
#include "platform/FormWindow.h"
#include "platform/Forms.h"
#include "platform/PropertyValues.h"
#include "platform/QtBridge.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QWidget>
#include <QWindow>

TForm::TForm(TComponent* owner, const Utf8String& description)
    : TForm(owner, description, FormLoader::ReadResource(description)) {}

TForm::TForm(TComponent* owner, const Utf8String& description, Utf8View text)
    : TComponent(owner), description_(description),
      window_(std::make_unique<FormWindow>(
          this, FormWindowEvents{
                    .settle = [this] { settleSizes(); },
                    .paint = [this] { Dispatch(OnPaint, this); },
                    .activated = [this] { activated(); },
                    .closeQuery = [this] { return closeRequested(); },
                    .hidden = [this] { hidden(); },
                    .placed = [this](const Placement& placement) { placed(placement); },
                })),
      loader_(*this, description,
              ControlSite{.owner = this, .window = window_.get(), .font = &font_, .host = this}) {
    loader_.Load(text);
    designWidth_ = ClientWidth();
    designHeight_ = ClientHeight();
}

TForm::~TForm() {
    loader_.DestroyComponents();
    window_.reset();
}

QWidget* TForm::Widget() const {
    return window_.get();
}

const std::vector<std::unique_ptr<TComponent>>& TForm::Components() const {
    return loader_.Components();
}

TComponent* TForm::FindComponent(std::string_view name) const {
    for (const auto& component : Components()) {
        if (component->Name() == name)
            return component.get();
    }
    return nullptr;
}

void TForm::FinishCreation() {
    loader_.CheckAllBound();
    Dispatch(OnCreate, this);
    appearing_ = visibleAtStart_;
}

void TForm::Appear() {
    if (appearing_)
        Show();
}

void TForm::SetCaption(const AnsiString& caption) {
    caption_ = caption;
    window_->setWindowTitle(ToQString(caption));
}

void TForm::SetColor(TColor color) {
    color_ = color;
    window_->SetBackground(color);
}

TBorderStyle TForm::BorderStyle() const {
    return window_->BorderStyle();
}
void TForm::SetBorderStyle(TBorderStyle style) {
    window_->SetBorderStyle(style);
}
TWindowState TForm::WindowState() const {
    return window_->WindowState();
}
void TForm::SetWindowState(TWindowState state) {
    window_->SetWindowState(state);
}
TBorderIcons TForm::BorderIcons() const {
    return window_->BorderIcons();
}
void TForm::SetBorderIcons(TBorderIcons icons) {
    window_->SetBorderIcons(icons);
}

void TForm::ScaleInFullScreen() {
    window_->ScaleInFullScreen(designWidth_, designHeight_);
}

int TForm::Left() const {
    return window_->Geometry().Left();
}
int TForm::Top() const {
    return window_->Geometry().Top();
}
int TForm::ClientWidth() const {
    return window_->Geometry().ClientWidth();
}
int TForm::ClientHeight() const {
    return window_->Geometry().ClientHeight();
}
void TForm::SetLeft(int left) {
    window_->Geometry().PlaceFrame(left, Top());
}
void TForm::SetTop(int top) {
    window_->Geometry().PlaceFrame(Left(), top);
}
void TForm::SetClientWidth(int width) {
    window_->Geometry().SizeClientWidth(width);
}
void TForm::SetClientHeight(int height) {
    window_->Geometry().SizeClientHeight(height);
}
void TForm::SetWidth(int width) {
    window_->Geometry().SizeOuterWidth(width);
}
void TForm::SetHeight(int height) {
    window_->Geometry().SizeOuterHeight(height);
}

bool TForm::Visible() const {
    return appearing_ || window_->isVisible();
}

void TForm::Show() {
    appearing_ = false;
    realizeControls();
    window_->ApplyWindowMode();
    window_->ShowAtOnce();
    focusOpeningControl();
    // The window manager takes a while to frame the window and tell it to paint; the
    // text is measured and its fonts loaded meanwhile rather than in the first paint.
    // A window that fills the screen gets its final size, and its fonts' sizes, later.
    if (!window_->FillsScreen()) {
        settleSizes();
        loadFonts();
    }
}

void TForm::Hide() {
    appearing_ = false;
    window_->hide();
}

void TForm::Close() {
    window_->close();
}

void TForm::ShowModal() {
    if (modalLoop_ || Visible())
        throw Exception("Cannot make a visible window modal");
    TForm* previous = Forms::Active();
    window_->setWindowModality(Qt::ApplicationModal);
    if (TForm* main = Forms::Main(); main && main != this) {
        window_->winId();
        main->Widget()->winId();
        window_->windowHandle()->setTransientParent(main->Widget()->windowHandle());
    }
    const ModalLoopRun modal;
    QEventLoop loop;
    modalLoop_ = &loop;
    Show();
    loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
    window_->setWindowModality(Qt::NonModal);
    // Closing a modal window hands the focus back without activating the window
    // behind it anew.
    Forms::SetActive(previous);
}

void TForm::activated() {
    if (Forms::Active() == this)
        return;
    Forms::SetActive(this);
    Dispatch(OnActivate, this);
}

bool TForm::closeRequested() {
    bool canClose = true;
    Dispatch(OnCloseQuery, this, canClose);
    return canClose;
}

// A window opens with the focus on the control that had it when the window was last
// hidden, or else on the first control in tab order; an edit box that takes it so has
// its whole text selected (see TEdit).
void TForm::focusOpeningControl() {
    TControl* target = activeControl_;
    if (!target || !target->Visible() || !target->Enabled() || !target->TabStop())
        target = loader_.FirstInTabOrder();
    if (target)
        target->SetFocus();
}

// Hiding the main form ends the message loop, and with it the program.
void TForm::hidden() {
    activeControl_ = nullptr;
    if (QWidget* focus = window_->focusWidget()) {
        for (const auto& component : Components()) {
            if (auto* control = dynamic_cast<TControl*>(component.get());
                control && control->TabStop() == focus)
                activeControl_ = control;
        }
    }
    if (modalLoop_)
        modalLoop_->quit();
    // Ends the loop without asking the other windows whether they may close.
    if (Forms::Main() == this)
        QCoreApplication::exit(0);
}

void TForm::PrepareControls() {
    realizeControls();
    settleSizes();
}

void TForm::DrawControlsOnce() {
    for (const auto& component : Components()) {
        if (auto* control = dynamic_cast<TControl*>(component.get()); control && control->Visible())
            control->Widget()->grab();
    }
}

void TForm::loadFonts() {
    for (const auto& component : Components()) {
        if (auto* control = dynamic_cast<TControl*>(component.get()); control && control->Visible())
            QFontMetrics(control->Widget()->font()).ascent();
    }
}

// The widgets of the shown controls are made before the form is first shown, and
// the focus then moves through them in tab order.
void TForm::realizeControls() {
    if (realized_)
        return;
    for (const auto& component : Components()) {
        if (auto* control = dynamic_cast<TControl*>(component.get()); control && control->Visible())
            control->Realize();
    }
    realized_ = true;
    OrderTabs();
}

void TForm::OrderTabs() {
    loader_.OrderTabs();
}

// Sizes that only drawing needs are worked out as the form paints, at its final
// placement.
void TForm::settleSizes() {
    for (const auto& component : Components()) {
        if (auto* control = dynamic_cast<TControl*>(component.get()))
            control->SettleSize();
    }
}

void TForm::placed(const Placement& placement) {
    for (const auto& component : Components()) {
        if (auto* control = dynamic_cast<TControl*>(component.get()))
            control->SetPlacement(placement);
    }
}

void TForm::SetProperty(const DescriptionProperty& property) {
    const auto& name = property.name;
    if (name == "Left")
        SetLeft(property.Integer());
    else if (name == "Top")
        SetTop(property.Integer());
    else if (name == "Width")
        SetWidth(property.Integer());
    else if (name == "Height")
        SetHeight(property.Integer());
    else if (name == "ClientWidth")
        SetClientWidth(property.Integer());
    else if (name == "ClientHeight")
        SetClientHeight(property.Integer());
    else if (name == "Caption")
        SetCaption(property.String());
    else if (name == "Color")
        SetColor(ColorValue(property));
    else if (name == "BorderStyle")
        SetBorderStyle(EnumValue<TBorderStyle>(property, {{"bsNone", bsNone},
                                                          {"bsSingle", bsSingle},
                                                          {"bsSizeable", bsSizeable},
                                                          {"bsDialog", bsDialog}}));
    else if (name == "BorderIcons")
        SetBorderIcons(FlagsValue(property, {{"biSystemMenu", biSystemMenu},
                                             {"biMinimize", biMinimize},
                                             {"biMaximize", biMaximize}}));
    else if (name == "WindowState")
        SetWindowState(EnumValue<TWindowState>(
            property,
            {{"wsNormal", wsNormal}, {"wsMinimized", wsMinimized}, {"wsMaximized", wsMaximized}}));
    else if (name == "KeyPreview")
        SetKeyPreview(property.Boolean());
    else if (name == "Visible")
        visibleAtStart_ = property.Boolean();
    else if (name == "Position")
        EnumValue<int>(property, {{"poDesigned", 0}});
    else if (name == "HorzScrollBar.Visible" || name == "VertScrollBar.Visible")
        property.Boolean(); // the windows never scroll
    else if (!ApplyFontProperty(font_, property))
        TComponent::SetProperty(property);
}

bool TForm::AssignEvent(std::string_view event, const EventHandler& handler) {
    return AssignSlot(event, "OnCreate", OnCreate, handler) ||
           AssignSlot(event, "OnActivate", OnActivate, handler) ||
           AssignSlot(event, "OnPaint", OnPaint, handler) ||
           AssignSlot(event, "OnKeyDown", OnKeyDown, handler) ||
           AssignSlot(event, "OnCloseQuery", OnCloseQuery, handler);
}

bool TForm::HasEvent(std::string_view event) const {
    return event == "OnCreate" || event == "OnActivate" || event == "OnPaint" ||
           event == "OnKeyDown" || event == "OnCloseQuery";
}
