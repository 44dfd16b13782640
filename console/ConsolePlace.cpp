// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's screen, place and size, remembered from one run to the next.
#include "console/ConsolePlace.h"

#include "store/UserFiles.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <algorithm>

namespace console {

namespace {
// LoadPlace and SavePlace both use these three keys, so renaming one in only one of them would
// leave the saved place unread.
const QString screenKey = QStringLiteral("console/screen");
const QString geometryKey = QStringLiteral("console/geometry");
const QString splitterKey = QStringLiteral("console/razdelnik");
} // namespace

// The path is the store's user configuration home with the program's subfolder and file name
// appended; decodeName turns the home's local 8-bit bytes into a QString.
QString PlaceFilePath() {
    return QFile::decodeName(store::UserConfigHome().c_str()) +
           QStringLiteral("/zazezovovad/konzola.ini");
}

std::optional<Place> LoadPlace(const QString& path) {
    // Only a regular file is read: a FIFO there would block, a device never end.
    if (!store::RegularOrAbsent(QFile::encodeName(path).toStdString()))
        return std::nullopt;
    const QSettings settings(path, QSettings::IniFormat);
    Place place;
    place.screen = settings.value(screenKey).toString();
    place.geometry = settings.value(geometryKey).toRect();
    place.splitter = settings.value(splitterKey).toByteArray();
    // Keys that are missing read as empty values. An empty screen name or a null rectangle makes
    // the place count as not whole, and nothing is returned. An empty splitter state is still
    // accepted.
    if (settings.status() != QSettings::NoError || place.screen.isEmpty() ||
        !place.geometry.isValid())
        return std::nullopt;
    return place;
}

QString SavePlace(const QString& path, const Place& place) {
    if (!store::RegularOrAbsent(QFile::encodeName(path).toStdString()))
        return QStringLiteral("nije obican fajl: ") + path;
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(screenKey, place.screen);
    settings.setValue(geometryKey, place.geometry);
    settings.setValue(splitterKey, place.splitter);
    // QSettings may hold writes until it syncs, so sync comes before the status check; otherwise a
    // write error could go unreported here.
    settings.sync();
    return settings.status() == QSettings::NoError ? QString()
                                                   : QStringLiteral("ne moze se pisati ") + path;
}

std::optional<Place> OnExistingScreen(const Place& place) {
    const auto screens = QGuiApplication::screens();
    // Screens are matched only by name, and the first screen with the saved name is used.
    const auto found = std::find_if(screens.begin(), screens.end(), [&](const QScreen* screen) {
        return screen->name() == place.screen;
    });
    if (found == screens.end())
        return std::nullopt;
    return Place{place.screen, FitWithin(place.geometry, (*found)->availableGeometry()),
                 place.splitter};
}

} // namespace console
