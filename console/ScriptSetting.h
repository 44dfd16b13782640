// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the terms are shown in Cyrillic, remembered from one run to the next.
#pragma once

#include <QString>

namespace console {

// $XDG_CONFIG_HOME/zazezovovad/pismo.ini (~/.config when that is not set).
QString ScriptSettingPath();
// Off where the file says nothing (or cannot be read).
bool LoadCyrillic(const QString& path);
// Empty, or why the file could not be written.
QString SaveCyrillic(const QString& path, bool cyrillic);

} // namespace console
