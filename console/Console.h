// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz master's console (F9), a second window that follows and plays the board.
#pragma once

#include "console/AssociationFolder.h"
#include "console/BoardReading.h"
#include "console/EveningScore.h"
#include "console/ScreenChoice.h"

#include <QFileSystemWatcher>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QGridLayout;
class QKeyEvent;
class QLabel;
class QPushButton;
class TPanel;
class QTreeWidget;
class QTreeWidgetItem;
struct TeamSquare;

namespace console {

// The names of the console's controls that stand for the board's: a cell by its index in
// the board's cells ("cell:A1", "cell:final"), a team square ("blue:A", "red:final").
QString CellControlName(int cell);
QString ControlNameOf(const TeamSquare& square);

class CellWidget;

// The quiz master's console, "Voditelj": the whole association with the board's
// colours, the board's controls, the time left, the associations of the working
// directory and the score. It follows the board (Form1) from its construction until
// its destruction, also while hidden; build it after the board and destroy it before.
// Its controls are made only when it is first shown (or by Build), so that a console
// never opened costs the program's start nothing but its following.
// It acts only through the board's own handlers, so it obeys the board's lock.
// Closing it hides it; it never ends the program.
class Console : public QWidget {
public:
    Console();
    ~Console() override;

    // Makes the controls now, showing the board as it is; once only.
    void Build();
    void setVisible(bool visible) override;

    // Opens the console (on a screen other than the board's where there is one), or
    // closes it when it is open.
    void Toggle();
    void Open();

    const BoardSnapshot& Board() const { return board_; }
    const EveningScore& Evening() const { return evening_; }
    const std::vector<AssociationEntry>& Associations() const { return entries_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool built() const { return list_ != nullptr; }
    void buildBoard(QGridLayout* grid);
    QPushButton* teamButton(const TeamSquare& square);
    void follow();
    void rescanFolder();
    void showBoard();
    void showScore();
    void showAssociations();
    const AssociationEntry* entryOf(const QTreeWidgetItem* item) const;
    void choose(QTreeWidgetItem* item);
    bool pressBoardKey(const QKeyEvent* event);
    void keepOffBoardScreen();

    BoardSnapshot board_;
    AssociationTerms chosen_;
    std::vector<AssociationEntry> entries_;
    EveningScore evening_;
    std::optional<Place> last_;
    QFileSystemWatcher watcher_;

    std::array<CellWidget*, 21> cells_{};
    struct TeamButton {
        QPushButton* button;
        TPanel* panel; // the board's twin
    };
    std::vector<TeamButton> teamButtons_;
    QPushButton* start_ = nullptr;
    QLabel* time_ = nullptr;
    QLabel* phase_ = nullptr;
    QLabel* chosenLabel_ = nullptr;
    QLabel* scoreTable_ = nullptr;
    QLabel* eveningScore_ = nullptr;
    QTreeWidget* list_ = nullptr;
};

} // namespace console
