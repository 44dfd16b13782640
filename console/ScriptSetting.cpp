// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the terms are shown in Cyrillic, remembered from one run to the next.
#include "console/ScriptSetting.h"

#include "store/UserFiles.h"

#include <QFile>
#include <QSettings>

namespace console {

namespace {
const QString cyrillicKey = QStringLiteral("pismo/cirilica");
} // namespace

QString ScriptSettingPath() {
    return QFile::decodeName(store::UserConfigHome().c_str()) +
           QStringLiteral("/zazezovovad/pismo.ini");
}

bool LoadCyrillic(const QString& path) {
    // Only a regular file is read: a FIFO there would block, a device never end.
    if (!store::RegularOrAbsent(QFile::encodeName(path).toStdString()))
        return false;
    return QSettings(path, QSettings::IniFormat).value(cyrillicKey, false).toBool();
}

QString SaveCyrillic(const QString& path, bool cyrillic) {
    if (!store::RegularOrAbsent(QFile::encodeName(path).toStdString()))
        return QStringLiteral("nije obican fajl: ") + path;
    QSettings file(path, QSettings::IniFormat);
    file.setValue(cyrillicKey, cyrillic);
    file.sync();
    return file.status() == QSettings::NoError ? QString()
                                               : QStringLiteral("ne moze se pisati ") + path;
}

} // namespace console
