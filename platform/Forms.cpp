// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's main form and the form that last took the focus.
#include "platform/Forms.h"

namespace {
TForm* mainForm = nullptr;
TForm* activeForm = nullptr;
} // namespace

TForm* Forms::Main() {
    return mainForm;
}
void Forms::SetMain(TForm* form) {
    mainForm = form;
}
TForm* Forms::Active() {
    return activeForm;
}
void Forms::SetActive(TForm* form) {
    activeForm = form;
}
