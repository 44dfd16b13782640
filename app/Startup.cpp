// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The creation of the program's six windows, in their order.
#include "app/Startup.h"

#include "board/Unit1.h"
#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit6.h"
#include "dialogs/prekid.h"
#include "platform/Application.h"

void CreateForms() {
    Application->CreateForm(Form1);
    Application->CreateForm(Form5);
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
    Application->CreateForm(Form4);
    Application->CreateForm(Form6);
}
