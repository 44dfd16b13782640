// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's main form and the form that last took the focus.
#pragma once

class TForm;

namespace Forms {
// The first form created; closing it ends the message loop.
TForm* Main();
void SetMain(TForm* form);
// The form that last took the focus among the program's windows.
TForm* Active();
void SetActive(TForm* form);
} // namespace Forms
