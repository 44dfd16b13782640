// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The teams' names and colours from the store's table, as Qt's texts and colours.
#pragma once

#include "store/BoardLayout.h"

#include <QColor>
#include <QString>

namespace console {

inline QString TeamName(Team team) {
    const std::string_view name = store::LookOf(team).name;
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

inline QColor TeamBackground(Team team) {
    return QColor::fromRgb(store::LookOf(team).background);
}

inline QColor TeamText(Team team) {
    return QColor::fromRgb(store::LookOf(team).text);
}

inline QColor TeamPrint(Team team) {
    return QColor::fromRgb(store::LookOf(team).print);
}

} // namespace console
