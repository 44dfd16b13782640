// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's screen, place and size, remembered from one run to the next.
#pragma once

#include "console/ScreenChoice.h"

#include <QString>

#include <optional>

namespace console {

// "konzola.ini" in the user's configuration folder: $XDG_CONFIG_HOME/zazezovovad, by
// default ~/.config/zazezovovad.
QString PlaceFilePath();

// The place saved in the file; nothing when there is none or it is not whole.
std::optional<Place> LoadPlace(const QString& path);

// Saves the place, replacing what the file held. Returns why not, empty on success.
QString SavePlace(const QString& path, const Place& place);

// The place as it can be used on the screens there are now: nothing when its screen is
// gone, else its geometry moved and shrunk to lie on that screen's free area.
std::optional<Place> OnExistingScreen(const Place& place);

} // namespace console
