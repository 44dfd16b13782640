// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry: answers --version and --help, otherwise runs the game.
#include "app/CommandLine.h"
#include "app/Program.h"
#include "platform/Application.h"
#include "platform/DisplayCheck.h"
#include "store/UserFiles.h"

// Apart from --version and --help, which need no display, every argument of the command
// line is ignored; the program's own path only names it when there is no display to open.
int main(int argc, char** argv) {
    if (AnswerCommandLine(argc, argv, stdout))
        return 0;
    // Before any thread: a relative XDG folder is ignored by every reader, Qt's too.
    store::IgnoreRelativeXdgFolders();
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
