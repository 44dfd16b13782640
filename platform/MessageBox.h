// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes with one OK button, captioned with the program's name.
#pragma once

#include "platform/Text.h"

// Shows the message in a box with one OK button, captioned with the application's
// title, and returns when the user closes it.
void ShowMessage(const AnsiString& message);

// The same box with a stop icon, as the error report shows it.
void ShowErrorMessage(const AnsiString& message);
