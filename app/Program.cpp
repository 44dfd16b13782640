// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program as it starts: the six windows, the game watch, the room's server and the console.
#include "app/Program.h"

#include "app/Startup.h"
#include "console/Console.h"
#include "room/RoomServer.h"
#include "watch/GameWatch.h"

#include <QtGlobal>

Program::Program() {
    CreateForms();
    watch_ = std::make_unique<watch::GameWatch>();
    room_ = std::make_unique<room::RoomServer>(*watch_);
    if (const room::RoomSettings settings = room::LoadRoomSettings();
        settings.enabled && !room_->Start(settings))
        qWarning("zazezovovad: prikaz u mrezi nije pokrenut: %s", qPrintable(room_->Problem()));
    console_ = std::make_unique<console::Console>(*watch_, room_.get());
}

Program::~Program() = default;
