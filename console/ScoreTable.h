// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The score of this game and of the evening as a table a screen reader can walk.
#pragma once

#include "console/EveningScore.h"
#include "watch/BoardSnapshot.h"

#include <QTableWidget>

namespace console {

// One row a team, in the team's colour: the columns and the final solution of this
// game, then the finals and the columns won this evening. It only shows; it takes no
// focus, selection or editing, and is as large as its cells.
class ScoreTable : public QTableWidget {
public:
    ScoreTable();

    void Show(const watch::BoardSnapshot& board, const EveningScore& evening);
    // The text of a cell, for tests: row 0 blue, 1 red; column 0 the team's name.
    QString CellText(int row, int column) const;
};

} // namespace console
