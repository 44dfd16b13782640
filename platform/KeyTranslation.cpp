// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's key codes and modifiers as virtual keys and shift states.
#include "platform/KeyTranslation.h"

#include <Qt>

Word VirtualKeyOf(int qtKey) {
    // Function keys map by their offset from F1, so Qt's F5 becomes vkF1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<Word>(vkF1 + (qtKey - Qt::Key_F1));
    // Digits and letters keep Qt's own code, which for them is the ASCII code of the digit or
    // capital letter.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return static_cast<Word>(qtKey);
    switch (qtKey) {
    case Qt::Key_Escape:
        return vkEscape;
    case Qt::Key_Return:
    // The main Return key and the keypad's Enter give the same vkReturn, so handlers cannot tell
    // them apart.
    case Qt::Key_Enter:
        return vkReturn;
    case Qt::Key_Tab:
        return vkTab;
    case Qt::Key_Backspace:
        return vkBack;
    case Qt::Key_Space:
        return vkSpace;
    case Qt::Key_PageUp:
        return vkPrior;
    case Qt::Key_PageDown:
        return vkNext;
    case Qt::Key_End:
        return vkEnd;
    case Qt::Key_Home:
        return vkHome;
    case Qt::Key_Left:
        return vkLeft;
    case Qt::Key_Up:
        return vkUp;
    case Qt::Key_Right:
        return vkRight;
    case Qt::Key_Down:
        return vkDown;
    case Qt::Key_Insert:
        return vkInsert;
    case Qt::Key_Delete:
        return vkDelete;
    case Qt::Key_Shift:
        return vkShift;
    case Qt::Key_Control:
        return vkControl;
    case Qt::Key_Alt:
        return vkMenu;
    // Punctuation and every other unlisted key land here.
    default:
        return 0;
    }
}

// Only Shift, Alt and Ctrl carry over, and Meta and keypad flags are dropped, so Ctrl+Shift gives
// ssShift | ssCtrl.
TShiftState ShiftStateOf(unsigned qtModifiers) {
    TShiftState shift = 0;
    if (qtModifiers & Qt::ShiftModifier)
        shift |= ssShift;
    if (qtModifiers & Qt::AltModifier)
        shift |= ssAlt;
    if (qtModifiers & Qt::ControlModifier)
        shift |= ssCtrl;
    return shift;
}
