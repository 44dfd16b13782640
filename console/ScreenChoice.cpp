// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which screen the console opens on, and where on it.
#include "console/ScreenChoice.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace console {

QScreen* ScreenForConsole(const QScreen* boardScreen, const Place* last) {
    const auto screens = QGuiApplication::screens();
    // With no screens at all there is nothing to choose, and the result is null.
    if (screens.isEmpty())
        return nullptr;
    // With one screen, sharing it with the board is allowed.
    const bool several = screens.size() > 1;
    if (last) {
        for (QScreen* screen : screens) {
            // The last screen is matched by name. Example: with two screens, a last screen
            // "HDMI-1" that now holds the board is refused, and the primary or another screen is
            // chosen below.
            if (screen->name() == last->screen && (!several || screen != boardScreen))
                return screen;
        }
    }
    if (!several)
        return screens.front();
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary && primary != boardScreen)
        return primary;
    for (QScreen* screen : screens) {
        if (screen != boardScreen)
            return screen;
    }
    return screens.front();
}

QRect GeometryOn(const QScreen* screen, QSize wanted) {
    const QRect room = screen->availableGeometry();
    // Room for a window manager's frame around the client area.
    const QSize size = wanted.boundedTo(room.size() - QSize(16, 48));
    QRect geometry(QPoint(0, 0), size);
    geometry.moveCenter(room.center());
    return geometry;
}

QRect FitWithin(const QRect& rect, const QRect& room) {
    // The size is bounded first, so each clamp's upper limit is never below its lower one.
    // Example: rect at x 1800, 400 wide, in a room at x 0, 1920 wide, gives left 1520.
    const QSize size = rect.size().boundedTo(room.size());
    const int left =
        std::clamp(rect.left(), room.left(), room.left() + room.width() - size.width());
    const int top = std::clamp(rect.top(), room.top(), room.top() + room.height() - size.height());
    return {QPoint(left, top), size};
}

void KeepOnScreens(QWidget* window) {
    const QRect frame = window->frameGeometry();
    // The primary screen stays the choice unless some screen overlaps the frame by a positive
    // area.
    QScreen* best = QGuiApplication::primaryScreen();
    qint64 most = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(frame);
        if (qint64(common.width()) * common.height() > most) {
            most = qint64(common.width()) * common.height();
            best = screen;
        }
    }
    // primaryScreen() can be null, and then the window is left where it is.
    if (!best)
        return;
    const QRect room = best->availableGeometry();
    if (room.contains(frame))
        return;
    // The frame is the window manager's; only the client area is ours to size.
    const QSize frameExtra = frame.size() - window->geometry().size();
    const QRect fitted = FitWithin(frame, room);
    // The fitted size is the frame's, so the frame's extra is taken off before resizing the client
    // area. move() places the frame's top left corner.
    window->resize(fitted.size() - frameExtra);
    window->move(fitted.topLeft());
}

} // namespace console
