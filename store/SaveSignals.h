// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Holds back the signals that would end the program while a save is under way.
#pragma once

// Holds back, for as long as it lives, the signals that ask the program to end
// (SIGTERM, SIGINT, SIGHUP, SIGQUIT) so that they cannot cut a save short: the first
// one that arrives is raised again once the save is over, under the action the
// program had before. A file size limit meanwhile makes a write fail with EFBIG
// instead of ending the program with SIGXFSZ. The actions are the process's, so this
// works whichever thread a signal reaches; guards may nest, the outermost one counts.
namespace store {

class SaveSignals {
public:
    SaveSignals();
    ~SaveSignals();
    SaveSignals(const SaveSignals&) = delete;
    SaveSignals& operator=(const SaveSignals&) = delete;
};

} // namespace store
