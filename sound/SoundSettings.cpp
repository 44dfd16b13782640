// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound's switch and volume, remembered from one run to the next.
#include "sound/SoundSettings.h"

#include "store/UserFiles.h"

#include <QFile>
#include <QSettings>

#include <algorithm>

namespace sound {

namespace {
const QString onKey = QStringLiteral("zvuk/ukljucen");
const QString volumeKey = QStringLiteral("zvuk/jacina");
} // namespace

QString SoundSettingsPath() {
    return QFile::decodeName(store::UserConfigHome().c_str()) +
           QStringLiteral("/zazezovovad/zvuk.ini");
}

SoundSettings LoadSoundSettings(const QString& path) {
    SoundSettings settings;
    // Only a regular file is read: a FIFO there would block, a device never end.
    if (!store::RegularOrAbsent(QFile::encodeName(path).toStdString()))
        return settings;
    const QSettings file(path, QSettings::IniFormat);
    settings.on = file.value(onKey, settings.on).toBool();
    settings.volume = std::clamp(file.value(volumeKey, settings.volume).toInt(), 0, 100);
    return settings;
}

QString SaveSoundSettings(const QString& path, const SoundSettings& settings) {
    if (!store::RegularOrAbsent(QFile::encodeName(path).toStdString()))
        return QStringLiteral("nije obican fajl: ") + path;
    QSettings file(path, QSettings::IniFormat);
    file.setValue(onKey, settings.on);
    file.setValue(volumeKey, settings.volume);
    file.sync();
    return file.status() == QSettings::NoError ? QString()
                                               : QStringLiteral("ne moze se pisati ") + path;
}

} // namespace sound
