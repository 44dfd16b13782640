// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told of the windows and the layer's own widgets: roles and actions.
#pragma once

// Installs, once, what makes a screen reader hear the program as it is: the main form
// and the program's other plain windows as frames, the other forms as dialogs, a panel
// that takes clicks as a button it can press (one that does not as text), its caption
// in its name once it says more than the name, and a message box's icon by what it means.
void InstallAccessibleRoles();
