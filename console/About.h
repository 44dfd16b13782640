// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's About window: the version, the licence and where the files live.
#pragma once

#include <QString>

class QWidget;

namespace console {

// The program's version, as the build gives it ("1.2").
QString ProgramVersion();

// The About window's text: "Zazezovovad <version>", the licence, and the folders of
// the association files (the working directory), the journal and the console's place.
QString AboutText();

// Opens the About window over the parent and returns once it is closed.
void ShowAbout(QWidget* parent);

} // namespace console
