// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Moves typed as two keys, in the console or on the remote: a clue by name, an award by team.
#include "room/TypedMove.h"

#include "board/Cells.h"

namespace room {

namespace {

// The team whose letter the key is, if any.
Team teamLettered(QChar key) {
    for (Team team : store::PlayingTeams) {
        if (key == QLatin1Char(store::LookOf(team).letter))
            return team;
    }
    return Team::None;
}

bool startsMove(QChar key) {
    return QStringLiteral("ABCD").contains(key) || teamLettered(key) != Team::None;
}

int clueNamed(const QString& name) {
    for (int i = 0; i < ClueCellCount; ++i) {
        if (name == QLatin1String(BoardCells[i].placeholder))
            return i;
    }
    return -1;
}

} // namespace

TypedMove::Move TypedMove::Type(QChar key) {
    key = key.toUpper();
    Move move;
    if (!first_.isNull()) {
        const QChar first = first_;
        first_ = QChar();
        if (key >= '1' && key <= '4') {
            move.clue = clueNamed(QString(first) + key);
        } else if (const Team team = teamLettered(first);
                   team != Team::None && QStringLiteral("ABCDK").contains(key)) {
            move.square = &SquareOf(team, key == 'K' ? FinalSolution : key.unicode() - 'A');
        }
        if (move.Made())
            return move;
    }
    if (startsMove(key))
        first_ = key;
    return move;
}

} // namespace room
