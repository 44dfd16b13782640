// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Seconds shown as minutes and seconds.
#pragma once

#include <QString>

namespace console {

// Seconds as minutes and seconds ("5:00", "1:01", "0:00"); below zero reads as 0:00,
// as the countdown may end one second under zero.
inline QString MinutesSeconds(int seconds) {
    seconds = seconds < 0 ? 0 : seconds;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace console
