// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the terms are shown in Cyrillic, remembered from one run to the next.
#include "console/ScriptSetting.h"

#include <QSettings>
#include <QStandardPaths>

namespace console {

namespace {
const QString cyrillicKey = QStringLiteral("pismo/cirilica");
} // namespace

QString ScriptSettingPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/zazezovovad/pismo.ini");
}

bool LoadCyrillic(const QString& path) {
    return QSettings(path, QSettings::IniFormat).value(cyrillicKey, false).toBool();
}

QString SaveCyrillic(const QString& path, bool cyrillic) {
    QSettings file(path, QSettings::IniFormat);
    file.setValue(cyrillicKey, cyrillic);
    file.sync();
    return file.status() == QSettings::NoError ? QString()
                                               : QStringLiteral("ne moze se pisati ") + path;
}

} // namespace console
