// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's key codes and modifiers as virtual keys and shift states.
#pragma once

#include "platform/VirtualKeys.h"

// 0 for a key that has no virtual-key code.
Word VirtualKeyOf(int qtKey);
TShiftState ShiftStateOf(unsigned qtModifiers);
