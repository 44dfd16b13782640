// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's twin of the board: its 21 cells and 10 team squares, laid out as on the board.
#include "console/BoardGrid.h"

#include "board/AccessibleNames.h"
#include "board/Cells.h"
#include "console/CellWidget.h"
#include "console/ConsoleFonts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace console {

namespace {

const QColor blueTeam(0, 255, 255);
const QColor redTeam(255, 0, 0);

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
    }
    constexpr int left = 2, middle = MiddleColumn, right = 4;
    for (int k = 0; k < 4; ++k) {
        grid->addWidget(cells_[ColumnA.firstClue + k], k, left);
        grid->addWidget(cells_[ColumnB.firstClue + k], k, right);
        grid->addWidget(cells_[ColumnC.firstClue + k], 8 + k, left);
        grid->addWidget(cells_[ColumnD.firstClue + k], 8 + k, right);
    }
    grid->addWidget(cells_[ColumnA.columnCell], 4, left);
    grid->addWidget(cells_[ColumnB.columnCell], 4, right);
    grid->addWidget(cells_[ColumnC.columnCell], 7, left);
    grid->addWidget(cells_[ColumnD.columnCell], 7, right);
    grid->addWidget(cells_[FinalCell], 5, middle);

    // Beside each column cell the blue square outside, the red one inside, as on the board.
    auto* finals = new QHBoxLayout;
    finals->setSpacing(10);
    finals->addStretch();
    for (const TeamSquare& square : TeamSquares) {
        QPushButton* button = teamButton(square);
        const bool blue = square.team == Team::Blue;
        if (square.award == FinalSolution)
            finals->addWidget(button);
        else if (square.award % 2 == 0) // A and C, on the left
            grid->addWidget(button, square.award == 0 ? 4 : 7, blue ? 0 : 1);
        else
            grid->addWidget(button, square.award == 1 ? 4 : 7, blue ? 6 : 5);
    }
    finals->addStretch();
    grid->addLayout(finals, 6, middle);
}

QPushButton* BoardGrid::teamButton(const TeamSquare& square) {
    auto* button = new QPushButton;
    button->setObjectName(ControlNameOf(square));
    const QString name = QString::fromLatin1(SquareName(square));
    button->setToolTip(name);
    button->setAccessibleName(name);
    button->setStyleSheet(teamStyle(square.team == Team::Blue ? blueTeam : redTeam));
    button->setFocusPolicy(Qt::NoFocus);
    const int side = cells_[0]->sizeHint().height();
    button->setFixedSize(side, side);
    TPanel* twin = square.Panel();
    QObject::connect(button, &QPushButton::clicked, button, [twin] { twin->Click(); });
    squares_.push_back(button);
    return button;
}

void BoardGrid::Show(const watch::BoardSnapshot& board) {
    for (std::size_t i = 0; i < cells_.size(); ++i)
        cells_[i]->SetState(board.cells[i]);
    for (std::size_t s = 0; s < squares_.size(); ++s)
        squares_[s]->setEnabled(board.squaresEnabled[s]);
}

} // namespace console
