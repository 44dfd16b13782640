// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program as it starts: the six windows, the game watch, the sound and the console listening to
// it.
#include "app/Program.h"

#include "app/Startup.h"
#include "console/Console.h"
#include "platform/Application.h"
#include "sound/ShowSound.h"
#include "watch/GameWatch.h"

#include <QPointer>

Program::Program() {
    CreateForms();
    watch_ = std::make_unique<watch::GameWatch>();
    sound_ = std::make_unique<sound::ShowSound>(*watch_);
    console_ = std::make_unique<console::Console>(*watch_, sound_.get());
    // The cues drawn and the output opened while the program waits after the board's
    // first paint: never before it, and not at the first cue.
    Application->WhenIdle([sound = QPointer<sound::ShowSound>(sound_.get())] {
        if (sound)
            sound->Prepare();
    });
}

Program::~Program() = default;
