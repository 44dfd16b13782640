// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Small questions the console asks: where to save a file, and what went wrong.
#pragma once

#include <QString>

class QWidget;

namespace console {

// Asks where to save a file of that name; empty when the quiz master cancels. The
// user's home folder is offered first, never the working directory.
QString AskSavePath(QWidget* parent, const QString& fileName);
// Asks which file to open, of the given filter ("CSV (*.csv)"); empty when cancelled.
QString AskOpenPath(QWidget* parent, const QString& filter);
// Shows why something failed; nothing when the reason is empty.
void Report(QWidget* parent, const QString& why);

} // namespace console
