// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a whole: its forms, its message loop and its activation on the desktop.
#include "platform/Application.h"

#include "platform/AccessibleRoles.h"
#include "platform/Form.h"
#include "platform/Forms.h"
#include "platform/IdleWork.h"
#include "platform/KeyRouting.h"
#include "platform/MessageBox.h"
#include "platform/QtBridge.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QPointer>
#include <QSessionManager>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>

TApplication* Application = nullptr;

// Qt is given no argument of the command line, so none of its own options ("-reverse",
// "-style", ...) acts on the program; it keeps these for the application's life.
struct TApplication::Private {
    char programName[12] = "zazezovovad";
    char* argv[2] = {programName, nullptr};
    int argc = 1;
    QApplication app{argc, argv};
    KeyRouter keys;
    // The other forms make their controls and measure their text once the main form
    // is on the screen, a form at a time, so that their first showing costs no more
    // than it would have and a key pressed meanwhile waits for one form at most.
    IdleWork idleWork;
};

TApplication::TApplication() : TComponent(nullptr), d_(std::make_unique<Private>()) {
    Application = this;
    InstallAccessibleRoles();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
    d_->app.installEventFilter(&d_->keys);
    title_ = FromQString(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    QCoreApplication::setApplicationName(ToQString(title_));
    // Docks and Wayland match the windows to the menu entry by the desktop file's name;
    // the window manager shows the icon at the sizes the game's resources hold. Reading
    // the pictures sets up Qt's image plugins, which no window need wait for: the icon
    // comes after the work the windows leave for idle moments, queued once the message
    // loop runs.
    QGuiApplication::setDesktopFileName(QStringLiteral("zazezovovad"));
    QTimer::singleShot(0, &d_->idleWork, [this] {
        d_->idleWork.Add([] {
            QIcon icon;
            for (int size : {48, 64, 128})
                icon.addFile(QStringLiteral(":/icons/zazezovovad-%1.png").arg(size),
                             QSize(size, size));
            QApplication::setWindowIcon(icon);
        });
    });
    SetExceptionReport([this](const Exception& error) { ShowException(error); });

    // The desktop tells of activation changes while it is still switching between
    // windows; the program looks again once that is done and reports only a real
    // change of the whole program's state.
    QObject::connect(
        &d_->app, &QGuiApplication::applicationStateChanged, &d_->app,
        [this] { activationChanged(); }, Qt::QueuedConnection);

    // A log-off asks the main form, as a click on its close box would.
    QObject::connect(&d_->app, &QGuiApplication::commitDataRequest, &d_->app,
                     [](QSessionManager& manager) {
                         TForm* main = Forms::Main();
                         if (!main || !manager.allowsInteraction())
                             return;
                         bool canClose = true;
                         Dispatch(main->OnCloseQuery, main, canClose);
                         manager.release();
                         if (!canClose)
                             manager.cancel();
                     });
}

TApplication::~TApplication() {
    DestroyForms();
    SetExceptionReport(nullptr);
    if (Application == this)
        Application = nullptr;
}

TForm* TApplication::MainForm() const {
    return Forms::Main();
}

TForm* TApplication::ActiveForm() const {
    return Forms::Active();
}

void TApplication::adopt(std::unique_ptr<TForm> form) {
    TForm* created = form.get();
    forms_.push_back(std::move(form));
    if (!Forms::Main()) {
        Forms::SetMain(created);
        // A program whose forms are built anew starts inactive, like a new process.
        QMetaObject::invokeMethod(
            &d_->app, [this] { activationChanged(); }, Qt::QueuedConnection);
        d_->idleWork.StartAfterFirstPaint(created->Widget());
    } else {
        // A form destroyed before its turn (tests build the windows afresh) takes its
        // window with it.
        const QPointer<QWidget> window = created->Widget();
        d_->idleWork.Add([created, window] {
            if (window)
                created->PrepareControls();
        });
        // Then its controls drawn once and its window made on the display, unmapped,
        // as its first showing would.
        d_->idleWork.Add([created, window] {
            if (window && !window->isVisible()) {
                created->DrawControlsOnce();
                window->winId();
            }
        });
    }
    created->FinishCreation();
    // A visible form reaches the screen once the message loop runs. The desktop
    // activates a program as its first window appears, and the program handles that
    // before the window is mapped, so that the first frame shows the window in the
    // state the activation leaves it.
    const bool main = created == Forms::Main();
    QMetaObject::invokeMethod(
        created->Widget(),
        [this, created, main] {
            if (main && created->Visible() && !active_) {
                active_ = true;
                Dispatch(OnActivate, this);
            }
            created->Appear();
        },
        Qt::QueuedConnection);
}

void TApplication::WhenIdle(std::function<void()> piece) {
    d_->idleWork.Add(std::move(piece));
}

void TApplication::Run() {
    d_->app.exec();
}

// Not quit(), which would ask every window whether it may close.
void TApplication::Terminate() {
    QCoreApplication::exit(0);
}

void TApplication::DestroyForms() {
    // Later forms first: none of them outlives the main form.
    while (!forms_.empty())
        forms_.pop_back();
    Forms::SetMain(nullptr);
    Forms::SetActive(nullptr);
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
