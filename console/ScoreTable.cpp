// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The score of this game and of the evening as a table a screen reader can walk.
#include "console/ScoreTable.h"

#include "console/TeamLooks.h"

#include <QHeaderView>

namespace console {

ScoreTable::ScoreTable() : QTableWidget(int(store::PlayingTeams.size()), 5) {
    // Two lines a heading keep the table as narrow as the score it shows.
    setHorizontalHeaderLabels({QStringLiteral("Ekipa"), QStringLiteral("kolone\nigra"),
                               QStringLiteral("konacno\nigra"), QStringLiteral("pobede\nvece"),
                               QStringLiteral("kolone\nvece")});
    verticalHeader()->hide();
    QFont headings = horizontalHeader()->font();
    headings.setPixelSize(12);
    horizontalHeader()->setFont(headings);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setShowGrid(false);
    setFrameShape(NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizeAdjustPolicy(AdjustToContents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // On the window's own background, as the rest of the console's text.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Window));
    setPalette(colours);
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            setItem(row, column, item);
        }
    }
    for (int row = 0; row < rowCount(); ++row) {
        const Team team = store::PlayingTeams[std::size_t(row)];
        item(row, 0)->setText(TeamName(team));
        item(row, 0)->setBackground(TeamBackground(team));
        item(row, 0)->setForeground(TeamText(team));
    }
}

void ScoreTable::Show(const watch::BoardSnapshot& board, const EveningScore& evening) {
    watch::Tally game;
    game.Add(board.columnWinners, board.finalWinner);
    const watch::Tally total = evening.Total();
    for (int row = 0; row < rowCount(); ++row) {
        const Team team = store::PlayingTeams[std::size_t(row)];
        item(row, 1)->setText(QString::number(game.Columns(team)));
        item(row, 2)->setText(game.Finals(team) > 0 ? QStringLiteral("\u2714")
                                                    : QStringLiteral("\u2013"));
        item(row, 3)->setText(QString::number(total.Finals(team)));
        item(row, 4)->setText(QString::number(total.Columns(team)));
    }
    resizeColumnsToContents();
    resizeRowsToContents();
    // Exactly as large as its cells: the layout would otherwise keep the default widths.
    setFixedSize(horizontalHeader()->length() + 2 * frameWidth(),
                 horizontalHeader()->sizeHint().height() + verticalHeader()->length() +
                     2 * frameWidth());
}

QString ScoreTable::CellText(int row, int column) const {
    return item(row, column)->text();
}

} // namespace console
