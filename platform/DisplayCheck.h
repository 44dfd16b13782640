// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ends the program with one clear line when the X display it would draw on cannot be opened.
#pragma once

// Call before the application object is built. When Qt is going to draw through X11
// (the xcb platform) and the X display cannot be opened, prints one line naming that
// display on stderr and ends the process with status 1, instead of letting Qt abort;
// otherwise returns and changes nothing.
// The line names the program by the file name of its path.
void ExitUnlessDisplayOpens(const char* program);
