// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which screen the console opens on, and where on it.
#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

class QScreen;
class QWidget;

namespace console {

// Where the console was when it was last closed.
struct Place {
    QString screen;        // the screen's name
    QRect geometry;        // the frame's top left corner (title bar included) and the window's size
    QByteArray splitter{}; // where the line between the board and the list was
};

// The screen the console opens on: where it was last, unless the board is there now
// and another screen exists; else a screen other than the board's, preferring the
// primary one; with one screen, that one.
QScreen* ScreenForConsole(const QScreen* boardScreen, const Place* last);

// The console's size on a screen: as much of the wanted size as the screen has room
// for, in the middle of the screen.
QRect GeometryOn(const QScreen* screen, QSize wanted);

// The rectangle moved, and shrunk where it is larger, so that it lies within room.
QRect FitWithin(const QRect& rect, const QRect& room);

// Moves a shown top-level window, frame and all, wholly onto the screen that holds most
// of it (the primary one when none does), shrinking it where it is larger.
void KeepOnScreens(QWidget* window);

} // namespace console
