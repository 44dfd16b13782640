// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The creation of the program's six windows, in their order.
#pragma once

// Creates the program's six windows in their order: the board first, as the main
// window, then the exit confirmation, the editor, the duration dialog, the
// association choice and the help window.
void CreateForms();
