// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's twin of the board: its 21 cells and 10 team squares, laid out as on the board.
#include "console/BoardGrid.h"

#include "board/AccessibleNames.h"
#include "board/Cells.h"
#include "console/CellWidget.h"
#include "console/ConsoleFonts.h"
#include "console/GridPlaces.h"
#include "console/TeamLooks.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace console {

namespace {

QString teamStyle(const QColor& colour) {
    return QStringLiteral(
               "QPushButton { background: %1; border: 2px solid #404040; }"
               "QPushButton:pressed { border: 3px solid black; }"
               "QPushButton:disabled { background: #c8c8c8; border: 2px dashed #909090; }")
        .arg(colour.name());
}

} // namespace

QString CellControlName(int cell) {
    const QString tag = QString::fromLatin1(BoardCells[cell].placeholder);
    return QStringLiteral("cell:") + (tag.isEmpty() ? QStringLiteral("final") : tag);
}

QString ControlNameOf(const TeamSquare& square) {
    return (square.team == Team::Blue ? QStringLiteral("blue:") : QStringLiteral("red:")) +
           (square.award == FinalSolution ? QStringLiteral("final")
                                          : QString(QChar(ColumnLetters[square.award])));
}

BoardGrid::BoardGrid(QGridLayout* grid) {
    const QFont cellFont = PixelFont(CellPixels);
    for (std::size_t i = 0; i < BoardCells.size(); ++i) {
        auto* cell = new CellWidget;
        cell->setFont(cellFont);
        cell->setObjectName(CellControlName(static_cast<int>(i)));
        cell->setAccessibleName(QString::fromLatin1(CellName(static_cast<int>(i))));
        if (static_cast<int>(i) < ClueCellCount) {
            TPanel* panel = BoardCells[i].Cell();
            cell->SetOnClick([panel] { panel->Click(); });
        }
        cells_[i] = cell;
        // A cell's index is its record's, so the record's place on the board is the cell's.
        const store::BoardPlace& place = store::BoardPlaces[i];
        grid->addWidget(cell, GridRow(place), GridColumn(place.side, MiddleColumn, 1));
    }

    // Beside each column cell the blue square outside, the red one inside, as on the board;
    // the final's squares side by side under the final cell.
    auto* finals = new QHBoxLayout;
    finals->setSpacing(10);
    finals->addStretch();
    for (const TeamSquare& square : TeamSquares) {
        QPushButton* button = teamButton(square);
        if (square.award == FinalSolution) {
            finals->addWidget(button);
            continue;
        }
        const store::BoardPlace& place = store::BoardPlaces[Columns[square.award].columnCell];
        const int out = square.team == Team::Blue ? 3 : 2;
        grid->addWidget(button, GridRow(place), GridColumn(place.side, MiddleColumn, out));
    }
    finals->addStretch();
    grid->addLayout(finals, UnderFinalRow, MiddleColumn);
}

QPushButton* BoardGrid::teamButton(const TeamSquare& square) {
    auto* button = new QPushButton;
    button->setObjectName(ControlNameOf(square));
    const QString name = QString::fromLatin1(SquareName(square));
    button->setToolTip(name);
    button->setAccessibleName(name);
    button->setStyleSheet(teamStyle(TeamBackground(square.team)));
    button->setFocusPolicy(Qt::NoFocus);
    // As tall as a cell at its smallest, so that the squares never hold the board up.
    const int side = cells_[0]->minimumSizeHint().height();
    button->setFixedSize(side, side);
    TPanel* twin = square.Panel();
    QObject::connect(button, &QPushButton::clicked, button, [twin] { twin->Click(); });
    squares_.push_back(button);
    return button;
}

void BoardGrid::Show(const watch::BoardSnapshot& board) {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        watch::CellState shown = board.cells[i];
        shown.term = watch::TermAsShown(board, shown.term);
        cells_[i]->SetState(shown);
    }
    for (std::size_t s = 0; s < squares_.size(); ++s)
        squares_[s]->setEnabled(board.squaresEnabled[s]);
}

} // namespace console
