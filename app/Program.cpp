// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program as it starts: the six windows, the game watch, the sound, the room's server and
// the console.
#include "app/Program.h"

#include "app/Startup.h"
#include "console/Console.h"
#include "platform/Application.h"
#include "room/RoomServer.h"
#include "sound/ShowSound.h"
#include "watch/GameWatch.h"

#include <QPointer>
#include <QtGlobal>

Program::Program() {
    CreateForms();
    watch_ = std::make_unique<watch::GameWatch>();
    sound_ = std::make_unique<sound::ShowSound>(*watch_);
    // The cues drawn and the output opened while the program waits after the board's
    // first paint: never before it, and not at the first cue.
    Application->WhenIdle([sound = QPointer<sound::ShowSound>(sound_.get())] {
        if (sound)
            sound->Prepare();
    });
    room_ = std::make_unique<room::RoomServer>(*watch_);
    if (const room::RoomSettings settings = room::LoadRoomSettings();
        settings.enabled && !room_->Start(settings))
        qWarning("zazezovovad: prikaz u mrezi nije pokrenut: %s", qPrintable(room_->Problem()));
    console_ = std::make_unique<console::Console>(*watch_, sound_.get(), room_.get());
}

Program::~Program() = default;
