// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"
#include "board/Unit1.h"
#include "console/Console.h"
#include "platform/Application.h"
#include "platform/DisplayCheck.h"

// Every argument of the command line is ignored; the program's own path only names it
// when there is no display to open.
int main(int, char** argv) {
    ExitUnlessDisplayOpens(argv[0]);
    TApplication application;
    try {
        CreateForms();
        // The quiz master's console follows the board from now on; F9 shows it.
        console::Console console;
        Form1->OnConsoleKey = [&console](TObject*) { console.Toggle(); };
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
    }
    return 0;
}
