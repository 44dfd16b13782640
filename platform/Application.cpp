#include "platform/Application.h"

#include "platform/Form.h"
#include "platform/FormWidget.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSessionManager>
#include <QStyleFactory>

TApplication* Application = nullptr;

namespace {

// Sees every key press of the program before its target does.
class KeyRouter : public QObject {
protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::KeyPress)
            return RouteKeyPress(receiver, static_cast<QKeyEvent*>(event));
        return false;
    }
};

} // namespace

// Qt is given no argument of the command line, so none of its own options ("-reverse",
// "-style", ...) acts on the program; it keeps these for the application's life.
struct TApplication::Private {
    char programName[12] = "zazezovovad";
    char* argv[2] = {programName, nullptr};
    int argc = 1;
    QApplication app{argc, argv};
    KeyRouter keys;
};

TApplication::TApplication() : TComponent(nullptr), d_(std::make_unique<Private>()) {
    Application = this;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
    d_->app.installEventFilter(&d_->keys);
    title_ = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
    QCoreApplication::setApplicationName(QString::fromStdString(title_));

    // The desktop tells of activation changes while it is still switching between
    // windows; the program looks again once that is done and reports only a real
    // change of the whole program's state.
    QObject::connect(
        &d_->app, &QGuiApplication::applicationStateChanged, &d_->app,
        [this] { activationChanged(); }, Qt::QueuedConnection);

    // A log-off asks the main form, as a click on its close box would.
    QObject::connect(&d_->app, &QGuiApplication::commitDataRequest, &d_->app,
                     [this](QSessionManager& manager) {
                         if (!mainForm_ || !manager.allowsInteraction())
                             return;
                         bool canClose = true;
                         Dispatch(mainForm_->OnCloseQuery, mainForm_, canClose);
                         manager.release();
                         if (!canClose)
                             manager.cancel();
                     });
}

TApplication::~TApplication() {
    DestroyForms();
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize() {}

void TApplication::adopt(std::unique_ptr<TForm> form) {
    TForm* created = form.get();
    forms_.push_back(std::move(form));
    if (!mainForm_) {
        mainForm_ = created;
        // A program whose forms are built anew starts inactive, like a new process.
        QMetaObject::invokeMethod(
            &d_->app, [this] { activationChanged(); }, Qt::QueuedConnection);
    }
    created->FinishCreation();
}

void TApplication::Run() {
    d_->app.exec();
}

void TApplication::Terminate() {
    QCoreApplication::quit();
}

void TApplication::DestroyForms() {
    // Later forms first: none of them outlives the main form.
    while (!forms_.empty())
        forms_.pop_back();
    mainForm_ = nullptr;
    activeForm_ = nullptr;
    active_ = false;
    OnActivate = nullptr;
    OnDeactivate = nullptr;
}

void TApplication::activationChanged() {
    const bool active = QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (active == active_)
        return;
    active_ = active;
    Dispatch(active ? OnActivate : OnDeactivate, this);
}

void TApplication::ShowException(const Exception& error) {
    ShowErrorMessage(error.Message() + ".");
}

void ReportException(const Exception& error) {
    if (Application)
        Application->ShowException(error);
}
