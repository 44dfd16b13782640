// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a whole: its forms, its message loop and its activation on the desktop.
#pragma once

#include "platform/Component.h"
#include "platform/SysUtils.h"

#include <functional>
#include <memory>
#include <vector>

class TForm;

// The program as a whole: its forms, its message loop and its activation among the
// desktop's programs. One exists per process, reachable as Application. The
// program's command line plays no part in it.
class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // Creates a form from its description, stores it in reference, raises its
    // OnCreate and shows it if its description makes it visible. The first form
    // created is the main form: closing it ends the message loop, closing any other
    // only hides it.
    template <class T> void CreateForm(T*& reference);
    // Runs the message loop until the main form closes or Terminate is called.
    void Run();
    // Ends the message loop, and every modal loop within it, as soon as the running
    // handler returns: nothing posted meanwhile is handled, no window is drawn again.
    void Terminate();

    TForm* MainForm() const;
    // Leaves a piece of work for the moments the program waits, once the main form
    // is painted: the other forms' preparation comes first, then the pieces in the
    // order given, one at a time. A piece that may outlive what it works on checks
    // that it is still there.
    void WhenIdle(std::function<void()> piece);
    // The program file's name without its extension; it captions every message box.
    const AnsiString& Title() const { return title_; }

    // Raised after the program as a whole becomes the desktop's active program, and
    // after another program takes that from it; never when activation moves between
    // the program's own windows.
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;

    void ShowException(const Exception& error);
    // Destroys every form, for tests that build the program's windows afresh.
    void DestroyForms();

    // The form that last took the focus among the program's windows.
    TForm* ActiveForm() const;

private:
    void adopt(std::unique_ptr<TForm> form);
    void activationChanged();

    struct Private;
    std::unique_ptr<Private> d_;
    std::vector<std::unique_ptr<TForm>> forms_;
    AnsiString title_;
    bool active_ = false;
};

extern TApplication* Application;

template <class T> void TApplication::CreateForm(T*& reference) {
    auto form = std::make_unique<T>(this);
    reference = form.get();
    adopt(std::move(form));
}
