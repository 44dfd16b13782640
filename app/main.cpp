// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry point: the display check, the windows, the message loop.
#include "app/Program.h"
#include "platform/Application.h"
#include "platform/DisplayCheck.h"

// Every argument of the command line is ignored; the program's own path only names it
// when there is no display to open.
int main(int, char** argv) {
    ExitUnlessDisplayOpens(argv[0]);
    TApplication application;
    try {
        Program program;
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
    }
    return 0;
}
