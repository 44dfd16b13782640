#include "platform/Form.h"

#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/CheckBox.h"
#include "platform/Edit.h"
#include "platform/FormWidget.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/ProgressBar.h"
#include "platform/PropertyValues.h"
#include "platform/QtBridge.h"
#include "platform/SpeedButton.h"
#include "platform/Timer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// The frame that a window manager typically adds; the outer sizes of the
// descriptions become client sizes with it.
constexpr int frameWidth = 8;
constexpr int frameHeight = 30;

std::unique_ptr<TComponent> createComponent(const std::string& className, TForm* form) {
    if (className == "TPanel")
        return std::make_unique<TPanel>(form);
    if (className == "TEdit")
        return std::make_unique<TEdit>(form);
    if (className == "TCheckBox")
        return std::make_unique<TCheckBox>(form);
    if (className == "TButton")
        return std::make_unique<TButton>(form);
    if (className == "TBitBtn")
        return std::make_unique<TBitBtn>(form);
    if (className == "TSpeedButton")
        return std::make_unique<TSpeedButton>(form);
    if (className == "TLabel")
        return std::make_unique<TLabel>(form);
    if (className == "TStaticText")
        return std::make_unique<TStaticText>(form);
    if (className == "TImage")
        return std::make_unique<TImage>(form);
    if (className == "TProgressBar")
        return std::make_unique<TProgressBar>(form);
    if (className == "TTimer")
        return std::make_unique<TTimer>(form);
    return nullptr;
}

Word virtualKey(int key) {
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<Word>(112 + (key - Qt::Key_F1));
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return static_cast<Word>(key);
    switch (key) {
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    default:
        return 0;
    }
}

TShiftState shiftState(Qt::KeyboardModifiers modifiers) {
    TShiftState shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= ssShift;
    if (modifiers & Qt::AltModifier)
        shift |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        shift |= ssCtrl;
    return shift;
}

// Enter clicks the focused button, or else the window's default button.
bool pressButtonForEnter(TForm& form) {
    TButton* target = nullptr;
    for (const auto& component : form.Components()) {
        auto* button = dynamic_cast<TButton*>(component.get());
        if (button && button->Focused())
            target = button;
    }
    for (const auto& component : form.Components()) {
        auto* button = dynamic_cast<TButton*>(component.get());
        if (!target && button && button->Default() && button->Visible())
            target = button;
    }
    if (!target)
        return false;
    target->Click();
    return true;
}

} // namespace

FormWidget::FormWidget(TForm* form) : form_(form) {}

void FormWidget::paintEvent(QPaintEvent*) {
    {
        QPainter painter(this);
        painter.fillRect(rect(), ToQColor(form_->Color(), palette()));
    }
    form_->paintStarted();
    Dispatch(form_->OnPaint, form_);
    form_->paintFinished();
}

void FormWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    form_->settleGeometry(true);
}

void FormWidget::closeEvent(QCloseEvent* event) {
    if (!form_->closeRequested())
        event->ignore();
}

void FormWidget::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        form_->hidden();
}

void FormWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        form_->activated();
    if (event->type() == QEvent::WindowStateChange) {
        const auto state = windowState();
        form_->windowState_ = state & (Qt::WindowMaximized | Qt::WindowFullScreen) ? wsMaximized
                              : state & Qt::WindowMinimized                        ? wsMinimized
                                                                                   : wsNormal;
    }
}

void FormWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    form_->resized();
}

bool RouteKeyPress(QObject* receiver, QKeyEvent* event) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    auto* window = widget ? dynamic_cast<FormWidget*>(widget->window()) : nullptr;
    if (!window)
        return false;
    // A key that its target leaves unused travels on to the target's parent, as the
    // same event; the form sees it once, at the first of those deliveries.
    static struct {
        const QEvent* event = nullptr;
        QPointer<QWidget> receiver;
        int key = 0;
        quint64 timestamp = 0;
    } last;
    const bool travelling = last.event == event && last.key == event->key() &&
                            last.timestamp == event->timestamp() && last.receiver &&
                            last.receiver->parentWidget() == widget;
    last.event = event;
    last.receiver = widget;
    last.key = event->key();
    last.timestamp = event->timestamp();
    if (travelling)
        return false;

    TForm& form = *window->Form();
    if (form.KeyPreview()) {
        Word key = virtualKey(event->key());
        Dispatch(form.OnKeyDown, &form, key, shiftState(event->modifiers()));
        // A command may have shown a window whose own keys went through here since.
        last.event = event;
        last.receiver = widget;
        last.key = event->key();
        last.timestamp = event->timestamp();
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return pressButtonForEnter(form);
    return false;
}

TForm::TForm(TComponent* owner, const std::string& description)
    : TComponent(owner), description_(description), widget_(std::make_unique<FormWidget>(this)) {
    widget_->setAttribute(Qt::WA_QuitOnClose, false);
    load(readDescription(description));
}

TForm::TForm(TComponent* owner, const std::string& description, std::string_view text)
    : TComponent(owner), description_(description), widget_(std::make_unique<FormWidget>(this)) {
    widget_->setAttribute(Qt::WA_QuitOnClose, false);
    load(text);
}

TForm::~TForm() {
    components_.clear();
    widget_.reset();
}

QWidget* TForm::Widget() const {
    return widget_.get();
}

std::string TForm::describe(int line, const std::string& what) const {
    return DescriptionError(description_, line, what);
}

std::string TForm::readDescription(const std::string& description) {
    QFile file(QStringLiteral(":/forms/") + QString::fromStdString(description));
    if (!file.open(QIODevice::ReadOnly))
        throw Exception("no form description " + description);
    return file.readAll().toStdString();
}

void TForm::load(std::string_view text) {
    const DescriptionObject root = ParseDescription(text, description_);
    SetName(root.name);
    for (const auto& property : root.properties)
        applyProperty(*this, property);
    createChildren(root);

    // The focus moves through the controls in their tab order.
    std::vector<TControl*> order;
    for (const auto& component : components_) {
        auto* control = dynamic_cast<TControl*>(component.get());
        if (control && control->TabOrder() >= 0)
            order.push_back(control);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->Widget(), order[i]->Widget());
}

void TForm::createChildren(const DescriptionObject& object) {
    for (const auto& child : object.children) {
        auto component = createComponent(child.className, this);
        if (!component)
            throw Exception(describe(child.line, "unknown class " + child.className));
        if (FindComponent(child.name))
            throw Exception(describe(child.line, "a second control named " + child.name));
        component->SetName(child.name);
        auto* created = component.get();
        components_.push_back(std::move(component));
        for (const auto& property : child.properties)
            applyProperty(*created, property);
        if (!child.children.empty())
            throw Exception(describe(child.children.front().line, "controls inside " + child.name));
    }
}

void TForm::applyProperty(TComponent& component, const DescriptionProperty& property) {
    if (property.name.starts_with("On") &&
        property.value.kind == DescriptionValue::Kind::Identifier) {
        if (!component.HasEvent(property.name))
            throw Exception(describe(property.line, "unknown property " + property.name));
        pendingEvents_.push_back({&component, property.name, property.value.text, property.line});
        return;
    }
    try {
        component.SetProperty(property);
    } catch (const Exception& error) {
        throw Exception(describe(property.line, error.Message()));
    }
}

void TForm::resolveEvents(const std::vector<NamedHandler>& handlers) {
    for (const auto& pending : pendingEvents_) {
        const auto found = std::find_if(handlers.begin(), handlers.end(),
                                        [&](const auto& h) { return h.name == pending.handler; });
        if (found == handlers.end())
            throw Exception(describe(pending.line, "unknown handler " + pending.handler));
        if (!pending.component->AssignEvent(pending.event, found->handler))
            throw Exception(describe(pending.line, "handler " + pending.handler + " does not fit " +
                                                       pending.event));
    }
    pendingEvents_.clear();
}

void TForm::FinishCreation() {
    if (!pendingEvents_.empty()) {
        const auto& pending = pendingEvents_.front();
        throw Exception(describe(pending.line, "unknown handler " + pending.handler));
    }
    Dispatch(OnCreate, this);
    if (visibleAtStart_)
        Show();
}

TComponent* TForm::FindComponent(std::string_view name) const {
    for (const auto& component : components_) {
        if (component->Name() == name)
            return component.get();
    }
    return nullptr;
}

void TForm::SetCaption(const AnsiString& caption) {
    caption_ = caption;
    widget_->setWindowTitle(ToQString(caption));
}

void TForm::SetColor(TColor color) {
    if (color_ != color) {
        color_ = color;
        widget_->update();
    }
}

void TForm::SetBorderStyle(TBorderStyle style) {
    if (borderStyle_ == style)
        return;
    borderStyle_ = style;
    applyWindowMode();
}

void TForm::SetWindowState(TWindowState state) {
    if (windowState_ == state)
        return;
    windowState_ = state;
    applyWindowMode();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    borderIcons_ = icons;
    applyWindowMode();
}

// Brings the window's frame and state in line with BorderStyle and WindowState,
// touching only what differs. Inside a paint it waits until the paint is over.
void TForm::applyWindowMode() {
    if (painting_) {
        modeChangePending_ = true;
        return;
    }
    Qt::WindowFlags flags = Qt::Window;
    if (borderStyle_ == bsNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (borderIcons_ & biSystemMenu)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (borderIcons_ & biMinimize)
            flags |= Qt::WindowMinimizeButtonHint;
        if (borderIcons_ & biMaximize)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    const Qt::WindowStates state = windowState_ == wsMinimized ? Qt::WindowMinimized
                                   : windowState_ == wsNormal  ? Qt::WindowNoState
                                   : borderStyle_ == bsNone    ? Qt::WindowFullScreen
                                                               : Qt::WindowMaximized;
    // The frame changes in place: Qt's own way of changing it hides the window and
    // shows it anew, which flickers and races the window manager.
    if (widget_->windowFlags() != flags) {
        widget_->overrideWindowFlags(flags);
        if (QWindow* window = widget_->windowHandle())
            window->setFlags(flags);
    }
    if (widget_->windowState() != state)
        widget_->setWindowState(state);
}

int TForm::Left() const {
    return framePending_ ? wantedLeft_ : widget_->frameGeometry().x();
}
int TForm::Top() const {
    return framePending_ ? wantedTop_ : widget_->frameGeometry().y();
}
int TForm::ClientWidth() const {
    return sizePending_ ? wantedWidth_ : widget_->width();
}
int TForm::ClientHeight() const {
    return sizePending_ ? wantedHeight_ : widget_->height();
}

void TForm::SetLeft(int left) {
    placeFrame(left, Top());
}
void TForm::SetTop(int top) {
    placeFrame(Left(), top);
}

void TForm::placeFrame(int left, int top) {
    wantedLeft_ = left;
    wantedTop_ = top;
    framePending_ = true;
    settleGeometry(true);
}

void TForm::SetClientWidth(int width) {
    wantedOuterWidth_ = 0;
    if (designWidth_ == 0)
        designWidth_ = width;
    sizeClient(width, ClientHeight());
}

void TForm::SetClientHeight(int height) {
    wantedOuterHeight_ = 0;
    if (designHeight_ == 0)
        designHeight_ = height;
    sizeClient(ClientWidth(), height);
}

void TForm::SetWidth(int width) {
    wantedOuterWidth_ = width;
    sizeClient(std::max(1, width - frameWidth), ClientHeight());
}

void TForm::SetHeight(int height) {
    wantedOuterHeight_ = height;
    sizeClient(ClientWidth(), std::max(1, height - frameHeight));
}

void TForm::sizeClient(int width, int height) {
    wantedWidth_ = width;
    wantedHeight_ = height;
    sizePending_ = true;
    settleGeometry(true);
}

// A window that is not shown yet takes its size and place when it appears. A shown
// one may be between states (leaving full screen, getting its frame), and the window
// manager then answers late and may undo what was asked before it finished; so the
// size and place are asked for again until they hold, for two seconds at most. Qt
// places a frame right only once it knows the frame's size.
void TForm::settleGeometry(bool restart) {
    if (!sizePending_ && !framePending_)
        return;
    if (restart)
        settleChecks_ = 0;
    if (!widget_->isVisible()) {
        if (sizePending_)
            widget_->resize(wantedWidth_, wantedHeight_);
        if (framePending_)
            widget_->move(wantedLeft_, wantedTop_);
        return; // looked at again when shown
    }
    const bool normal = !(widget_->windowState() &
                          (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    const QRect frame = widget_->frameGeometry();
    const bool framed = borderStyle_ == bsNone || frame != widget_->geometry();
    if (normal && framed) {
        // An outer size becomes a client size once the real frame is known.
        if (wantedOuterWidth_ > 0)
            wantedWidth_ = std::max(1, wantedOuterWidth_ - (frame.width() - widget_->width()));
        if (wantedOuterHeight_ > 0)
            wantedHeight_ = std::max(1, wantedOuterHeight_ - (frame.height() - widget_->height()));
        const bool sized = !sizePending_ || widget_->size() == QSize(wantedWidth_, wantedHeight_);
        const bool placed = !framePending_ || frame.topLeft() == QPoint(wantedLeft_, wantedTop_);
        if (sized && placed && ++settledChecks_ >= 2) {
            sizePending_ = false;
            framePending_ = false;
            return;
        }
        if (!sized || !placed) {
            settledChecks_ = 0;
            if (!sized)
                widget_->resize(wantedWidth_, wantedHeight_);
            if (!placed)
                widget_->move(wantedLeft_, wantedTop_);
        }
    }
    if (settleChecks_++ < 80) {
        QTimer::singleShot(25, widget_.get(), [this] { settleGeometry(false); });
    } else {
        sizePending_ = false;
        framePending_ = false;
    }
}

bool TForm::Visible() const {
    return widget_->isVisible();
}

void TForm::Show() {
    applyWindowMode();
    widget_->show();
    widget_->raise();
    widget_->activateWindow();
}

void TForm::Hide() {
    widget_->hide();
}

void TForm::Close() {
    widget_->close();
}

TModalResult TForm::ShowModal() {
    if (modal_ || Visible())
        throw Exception("Cannot make a visible window modal");
    TForm* previous = Application->ActiveForm();
    widget_->setWindowModality(Qt::ApplicationModal);
    if (TForm* main = Application->MainForm(); main && main != this) {
        widget_->winId();
        main->Widget()->winId();
        widget_->windowHandle()->setTransientParent(main->Widget()->windowHandle());
    }
    QEventLoop loop;
    modalLoop_ = &loop;
    modal_ = true;
    Show();
    loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
    modal_ = false;
    widget_->setWindowModality(Qt::NonModal);
    // Closing a modal window hands the focus back without activating the window
    // behind it anew.
    Application->SetActiveForm(previous);
    return mrCancel;
}

void TForm::paintStarted() {
    painting_ = true;
}

void TForm::paintFinished() {
    painting_ = false;
    if (modeChangePending_) {
        modeChangePending_ = false;
        QTimer::singleShot(0, widget_.get(), [this] { applyWindowMode(); });
    }
}

void TForm::activated() {
    if (Application->ActiveForm() == this)
        return;
    Application->SetActiveForm(this);
    Dispatch(OnActivate, this);
}

bool TForm::closeRequested() {
    bool canClose = true;
    Dispatch(OnCloseQuery, this, canClose);
    return canClose;
}

void TForm::hidden() {
    if (modalLoop_)
        modalLoop_->quit();
    if (Application->MainForm() == this)
        Application->Terminate();
}

// The board keeps its layout at any size: filling the whole screen, it is scaled
// uniformly to the largest size that fits and centred; otherwise drawn 1:1.
void TForm::resized() {
    double scale = 1.0;
    int originX = 0;
    int originY = 0;
    const bool fillsScreen = borderStyle_ == bsNone && windowState_ == wsMaximized;
    if (fillsScreen && designWidth_ > 0 && designHeight_ > 0) {
        scale = std::min(double(widget_->width()) / designWidth_,
                         double(widget_->height()) / designHeight_);
        originX = static_cast<int>(std::lround((widget_->width() - designWidth_ * scale) / 2));
        originY = static_cast<int>(std::lround((widget_->height() - designHeight_ * scale) / 2));
    }
    if (scale == scale_ && originX == originX_ && originY == originY_)
        return;
    scale_ = scale;
    originX_ = originX;
    originY_ = originY;
    for (const auto& component : components_) {
        if (auto* control = dynamic_cast<TControl*>(component.get()))
            control->Rescaled();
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
