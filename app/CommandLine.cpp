// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two questions the program answers on its command line: --version and --help.
#include "app/CommandLine.h"

#include <cstring>

const char* ProgramVersion() {
    return ZAZ_VERSION;
}

// Scans from argv[1], since argv[0] is the program's path, and returns at the first argument that
// matches, so "--help --version" prints only the help.
bool AnswerCommandLine(int argc, const char* const* argv, std::FILE* out) {
    for (int i = 1; i < argc; ++i) {
        // Only an exact match counts: "-v" or "--version=1" falls through and is ignored like any
        // other argument.
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fprintf(out, "zazezovovad %s\n", ProgramVersion());
            return true;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            // The version goes into the last line of the text through the single %s.
            std::fprintf(out,
                         "Usage: zazezovovad [--version | --help]\n"
                         "A word-association quiz for two teams on one screen, version %s.\n"
                         "Start it in the folder of the association files (pojmovi<N>.txt);\n"
                         "every other argument is ignored.\n"
                         "Keys: F1 help, F6 choose an association, F7 the game's duration,\n"
                         "F8 the association editor, F9 the quiz master's console, Esc exit.\n"
                         "See man 6 zazezovovad.\n",
                         ProgramVersion());
            return true;
        }
    }
    // Also reached with argc of 1, where the loop never runs, and then nothing has been written to
    // out.
    return false;
}
