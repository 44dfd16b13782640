// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound's switch and volume, remembered from one run to the next.
#pragma once

#include <QString>

namespace sound {

struct SoundSettings {
    bool on = true;
    int volume = 80; // percent
};

// $XDG_CONFIG_HOME/zazezovovad/zvuk.ini (~/.config when that is not set).
QString SoundSettingsPath();
// What the file holds; the defaults where it holds nothing (or cannot be read).
SoundSettings LoadSoundSettings(const QString& path);
// Empty, or why the file could not be written.
QString SaveSoundSettings(const QString& path, const SoundSettings& settings);

} // namespace sound
