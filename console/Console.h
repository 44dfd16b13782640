// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz master's console (F9), a second window that follows and plays the board.
#pragma once

#include "console/AssociationFolder.h"
#include "console/BoardGrid.h"
#include "console/EveningKeeper.h"
#include "console/Journal.h"
#include "console/ScreenChoice.h"
#include "platform/KeyTranslation.h"
#include "room/TypedMove.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QGridLayout;
class QKeyEvent;
class QLabel;
class QMessageBox;
class QPushButton;
class QSplitter;
class QSlider;
class QVBoxLayout;

namespace room {
class RoomServer;
}
namespace watch {
class GameWatch;
}
namespace sound {
class ShowSound;
}

namespace console {

class FolderChoice;
class FolderList;
class ScoreTable;

// The quiz master's console, "Voditelj": the whole association with the board's
// colours, the board's controls, the time left, the associations of the working
// directory and the score. The working directory is shown above its list, and may be
// switched to another folder (the recent ones remembered, RecentFolders.h). It listens to
// the game watch from its construction until its destruction, also while hidden; build it
// after the watch and destroy it before. Its controls are made, and the working
// directory's association files read and followed, only when it is first shown (or by
// Build), so that a console never opened costs the program nothing but its following of
// the board. It acts only through the board's own handlers, so it obeys the board's lock.
// Closing it hides it; it never ends the program. Given the show's sound, it holds its
// switch (F4), its volume and its status line. It holds the switch of the terms' script
// ("Ćirilica", F10), remembered, and puts the board in the remembered script as it is made.
class Console : public QWidget {
public:
    // With the show's sound, its switch is part of the console (F4); with a room's server,
    // its controls (F3).
    explicit Console(watch::GameWatch& watch, sound::ShowSound* sound = nullptr,
                     room::RoomServer* room = nullptr);
    ~Console() override;

    // Makes the controls, showing the board as it is, and reads and follows the folder
    // from now on; what is done already is not done again.
    void Build();
    void setVisible(bool visible) override;

    // Opens the console (on a screen other than the board's where there is one), or
    // closes it when it is open.
    void Toggle();
    void Open();

    const watch::BoardSnapshot& Board() const;
    const EveningScore& Evening() const { return evening_.Score(); }
    const std::vector<AssociationEntry>& Associations() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool built() const { return list_ != nullptr; }
    void makeControls();
    void queuePreparation();
    void buildBoard(QGridLayout* grid);
    void showBoard();
    void showScore();
    void buildSound(QVBoxLayout* clock);
    void showSound();
    void showCyrillic(bool on);
    void showScript();
    void choose(const AssociationEntry* entry);
    void switchFolder(const QString& folder);
    bool toggleKey(QObject* target, const QKeyEvent* event);
    bool pressBoardKey(const QKeyEvent* event);
    void runBoardCommand(Word key, TShiftState shift = 0);
    bool typeMove(const QKeyEvent* event);
    bool mayBreakOffGame();
    bool askToResetEvening();
    void giveListRoom();
    void pressStart();
    void showHelp();
    void offerToContinue();
    void keepOffBoardScreen();
    void keepOnScreens();

    watch::GameWatch& watch_;
    sound::ShowSound* sound_ = nullptr;
    room::RoomServer* room_ = nullptr;
    Journal journal_{Journal::DefaultPath()};
    EveningKeeper evening_;
    std::optional<Place> last_;
    bool placeLoaded_ = false;

    std::unique_ptr<BoardGrid> grid_;
    QPushButton* start_ = nullptr;
    QPushButton* setDuration_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* about_ = nullptr;
    QPushButton* reset_ = nullptr;
    QLabel* time_ = nullptr;
    QLabel* phase_ = nullptr;
    QLabel* duration_ = nullptr;
    QLabel* typed_ = nullptr;
    QCheckBox* cyrillic_ = nullptr;
    int scriptListener_ = 0;
    QCheckBox* soundOn_ = nullptr;
    QSlider* volume_ = nullptr;
    QLabel* soundStatus_ = nullptr;
    QMessageBox* help_ = nullptr;
    std::vector<QPushButton*> eveningButtons_; // made with the score, shown beside the list
    room::TypedMove typedMove_;
    QString typedNumber_; // digits typed before any letter: an association's number
    QLabel* chosenLabel_ = nullptr;
    ScoreTable* scoreTable_ = nullptr;
    QLabel* eveningScore_ = nullptr;
    FolderList* list_ = nullptr;
    FolderChoice* folderChoice_ = nullptr;
    QSplitter* splitter_ = nullptr;
};

} // namespace console
