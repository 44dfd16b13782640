// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which screen the console opens on, and where on it.
#include "console/ScreenChoice.h"

#include <QGuiApplication>
#include <QScreen>

namespace console {

QScreen* ScreenForConsole(const QScreen* boardScreen, const Place* last) {
    const auto screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return nullptr;
    const bool several = screens.size() > 1;
    if (last) {
        for (QScreen* screen : screens) {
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

} // namespace console
