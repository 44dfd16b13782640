// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz master's console (F9), a second window that follows and plays the board.
#pragma once

#include "console/AssociationList.h"
#include "console/BoardReading.h"
#include "console/EveningScore.h"
#include "console/Journal.h"
#include "console/ScreenChoice.h"
#include "console/TypedMove.h"
#include "platform/KeyTranslation.h"

#include <QSet>
#include <QTimer>
#include <QWidget>

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

class QGridLayout;
class QKeyEvent;
class QLabel;
class QMessageBox;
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
class ScoreTable;
class FolderWatch;

// The quiz master's console, "Voditelj": the whole association with the board's
// colours, the board's controls, the time left, the associations of the working
// directory and the score. It follows the board (Form1) from its construction until
// its destruction, also while hidden; build it after the board and destroy it before.
// Its controls are made, and the working directory's association files read and
// followed, only when it is first shown (or by Build), so that a console never opened
// costs the program nothing but its following of the board.
// It acts only through the board's own handlers, so it obeys the board's lock.
// Closing it hides it; it never ends the program.
class Console : public QWidget {
public:
    Console();
    ~Console() override;

    // Makes the controls, showing the board as it is, and reads and follows the folder
    // from now on; what is done already is not done again.
    void Build();
    void setVisible(bool visible) override;

    // Opens the console (on a screen other than the board's where there is one), or
    // closes it when it is open.
    void Toggle();
    void Open();

    const BoardSnapshot& Board() const { return board_; }
    const EveningScore& Evening() const { return evening_; }
    const std::vector<AssociationEntry>& Associations() const { return folder_.Entries(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool built() const { return list_ != nullptr; }
    void makeControls();
    void queuePreparation();
    void buildBoard(QGridLayout* grid);
    QPushButton* teamButton(const TeamSquare& square);
    void follow();
    void followFolder();
    void rereadFolder();
    void fileChanged(const QString& name);
    void readSomePending();
    void showChange(const QString& name, AssociationList::Change change);
    void showRow(int row, bool added);
    void widenColumnsFor(const QTreeWidgetItem* item);
    void markChosen(const QString& before);
    QString chosenDiskName() const;
    void showBoard();
    void showScore();
    const AssociationEntry* entryOf(const QTreeWidgetItem* item) const;
    void choose(QTreeWidgetItem* item);
    bool toggleKey(QObject* target, const QKeyEvent* event);
    bool pressBoardKey(const QKeyEvent* event);
    void runBoardCommand(Word key, TShiftState shift = 0);
    bool typeMove(const QKeyEvent* event);
    bool mayBreakOffGame();
    void pressStart();
    void showHelp();
    void offerToContinue();
    std::vector<AnsiString> listedNumbers() const;
    void keepOffBoardScreen();
    void keepOnScreens();

    BoardSnapshot board_;
    AssociationTerms chosen_;
    AssociationList folder_;
    std::unique_ptr<FolderWatch> watch_;
    // Files to read into the list, each once, in the order their changes came.
    QSet<QString> pending_;
    std::deque<QString> pendingOrder_;
    QTimer readPending_;
    EveningScore evening_;
    Journal journal_{Journal::DefaultPath()};
    QString recordProblem_; // why the journal could not be written, if it could not
    std::optional<Place> last_;
    bool placeLoaded_ = false;

    std::array<CellWidget*, 21> cells_{};
    struct TeamButton {
        QPushButton* button;
        TPanel* panel; // the board's twin
    };
    std::vector<TeamButton> teamButtons_;
    QPushButton* start_ = nullptr;
    QLabel* time_ = nullptr;
    QLabel* phase_ = nullptr;
    QLabel* duration_ = nullptr;
    QLabel* typed_ = nullptr;
    QMessageBox* help_ = nullptr;
    std::vector<QPushButton*> eveningButtons_; // made with the score, shown beside the list
    TypedMove typedMove_;
    QString typedNumber_; // digits typed before any letter: an association's number
    QLabel* chosenLabel_ = nullptr;
    ScoreTable* scoreTable_ = nullptr;
    QLabel* eveningScore_ = nullptr;
    QTreeWidget* list_ = nullptr;
};

} // namespace console
