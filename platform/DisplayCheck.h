// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The display the program draws on, chosen before Qt starts, or one clear line why there is none.
#pragma once

// Call before the application object is built. Where the user named no platform
// (QT_QPA_PLATFORM), the program draws through X whenever an X display opens, Xwayland
// in a Wayland session included, as its windows must go to the screens it chooses; it
// draws on Wayland itself only where there is no X display but a Wayland one. A named
// platform is kept. When the display it would draw on cannot be opened (an X display,
// a Wayland socket, or Qt's Wayland plugin is missing), prints one line saying so on
// stderr and ends the process with status 1, instead of letting Qt abort; otherwise
// returns. The line names the program by the file name of its path.
void ExitUnlessDisplayOpens(const char* program);
