// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board as the game tests see it: a fresh start, its notation, the moves they play.
#pragma once

// The board as the game tests see it: a settled fresh start, START and ticks by hand, a
// compact notation of its state, and the table of moves that the game tests play on the board and
// the console tests play through the console.

#include "Fixture.h"

#include "board/Cells.h"
#include "board/GameState.h"
#include "board/Unit1.h"
#include "console/Console.h"
#include "platform/Application.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// What board cell n (1 to 21) shows unopened.
inline QByteArray placeholder(int n) {
    return BoardCells[n - 1].placeholder;
}

inline QByteArray caption(int n) {
    return QByteArray::fromStdString(BoardPanel(n)->Caption());
}

// A fresh start of the program in a new empty folder, made the working directory:
// start-up ends with the board activated, reset and locked, and the first paint's reset
// belongs to start-up too, so it must not land in the middle of a test. Call from
// init(); the caller keeps the folder and goes back home in cleanup().
inline void StartInNewFolder(std::unique_ptr<QTemporaryDir>& folder) {
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    QVERIFY(QDir::setCurrent(folder->path()));
    // Each test begins a new evening in a journal of its own.
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder->filePath("xdg-data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder->filePath("xdg-config")));
    FreshProgram();
    QTRY_COMPARE(Application->ActiveForm(), static_cast<TForm*>(Form1));
    FirstPaint = 0;
}

// START on the named file, and no real ticks afterwards: the test ticks itself.
inline void start(const QByteArray& fileName) {
    Form1->Edit1->SetText(fileName.toStdString());
    Form1->SpeedButton1Click(nullptr);
    Form1->Timer1->SetInterval(3600 * 1000);
}

inline void tick() {
    Form1->Timer1Timer(nullptr);
}

// Panel1 to Panel32 lock and unlock together.
inline QString lockState() {
    int enabled = 0;
    for (int n = 1; n <= 32; ++n)
        enabled += BoardPanel(n)->Enabled();
    return enabled == 32 ? "unlocked" : enabled == 0 ? "locked" : "partly locked";
}

// The board in a compact notation: the 16 clue cells in panel order (C and D run
// from clue 4 to clue 1), then the column cells A to D, then the final cell, in
// groups "AAAA BBBB CCCC DDDD ABCD F". A cell is '.' when unopened (silver, its
// placeholder, black text); 'o' opened (button face), 'b' blue (aqua), 'r' red or
// 'y' revealed (yellow), each showing its term, in capitals when the text is
// white. A cell that fits none of these is '?'.
inline QString board() {
    QString text;
    for (int n = 1; n <= 21; ++n) {
        const TPanel* cell = BoardPanel(n);
        QChar look = '?';
        switch (cell->Color()) {
        case clSilver:
            look = '.';
            break;
        case clBtnFace:
            look = 'o';
            break;
        case clAqua:
            look = 'b';
            break;
        case clRed:
            look = 'r';
            break;
        case clYellow:
            look = 'y';
            break;
        default:
            break;
        }
        const QByteArray shown = look == '.' ? placeholder(n) : caption(32 + n);
        if (caption(n) != shown)
            look = '?';
        if (cell->Font()->Color() == clWhite)
            look = look == '.' ? '?' : look.toUpper();
        else if (cell->Font()->Color() != clBlack)
            look = '?';
        text += look;
        if (n == 4 || n == 8 || n == 12 || n == 16 || n == 20)
            text += ' ';
    }
    return text;
}

// The board cell (1 to 16) or team button (23 to 32) of a move: a clue by its
// placeholder ("C4") or a team button by the name of its twin in the console ("blue:A",
// "red:final"); 0 for any other move.
inline int PanelOfMove(const QString& move) {
    for (std::size_t i = 0; i < TeamSquares.size(); ++i) {
        if (move == console::ControlNameOf(TeamSquares[i]))
            return 23 + int(i);
    }
    for (int n = 1; n <= ClueCellCount; ++n) {
        if (move.toLatin1() == placeholder(n))
            return n;
    }
    return 0;
}

// Plays one move: "tick" is one tick of the countdown, "timeout" ticks until it stops,
// and a cell or team button is clicked the given way. False for any other move.
inline bool Play(const QString& move, const std::function<void(int panel)>& clickPanel) {
    if (move == "tick") {
        tick();
    } else if (move == "timeout") {
        for (int i = 0; i <= GameDuration && Form1->Timer1->Enabled(); ++i)
            tick();
    } else if (const int n = PanelOfMove(move)) {
        clickPanel(n);
    } else {
        return false;
    }
    return true;
}

// A click of the mouse on the board's panel.
inline void ClickOnBoard(int panel) {
    QTest::mouseClick(BoardPanel(panel)->Widget(), Qt::LeftButton);
}

// One tick as the countdown gives it while it runs, its handler and its change dispatched,
// so that the watch tells it as one move.
inline void TimerTick() {
    if (!Form1->Timer1->Enabled())
        return;
    Dispatch(Form1->Timer1->OnTimer, static_cast<TObject*>(Form1->Timer1));
    Dispatch(Form1->Timer1->OnChange, static_cast<TObject*>(Form1->Timer1));
}

// A move of the table as a user and the countdown play it: "timeout" ticks until the end.
inline void PlayAsUser(const QString& move) {
    if (move == "tick") {
        TimerTick();
    } else if (move == "timeout") {
        while (Form1->Timer1->Enabled())
            TimerTick();
    } else if (const int n = PanelOfMove(move)) {
        ClickOnBoard(n);
    } else {
        QFAIL(qPrintable("no such move: " + move));
    }
}

// Moves on a 300 s game ("tick" is one tick of the countdown, "timeout" ticks until it
// stops), the board they leave, whether the countdown runs, whether START is enabled,
// and the seconds left.
struct MoveRow {
    const char* name;
    const char* moves;
    const char* expected;
    bool running;
    bool startEnabled;
    int timeLeft;
};

const MoveRow MoveRows[] = {
    // Opening clues.
    {"clues open", "A1 C4 D1", "o... .... o... ...o .... .", true, true, 300},
    {"a second click changes nothing", "B2 B2", ".... .o.. .... .... .... .", true, true, 300},
    // Column awards.
    {"blue column", "blue:A", "bbbb .... .... .... b... .", true, true, 300},
    {"red column", "red:D", ".... .... .... RRRR ...R .", true, true, 300},
    {"column over opened clues", "A2 A3 blue:A", "bbbb .... .... .... b... .", true, true, 300},
    {"red, then blue", "red:B blue:B", ".... BBBB .... .... .B.. .", true, true, 300},
    {"blue, then red", "blue:C red:C", ".... .... RRRR .... ..R. .", true, true, 300},
    {"countdown goes on", "red:D tick blue:A tick", "bbbb .... .... RRRR b..R .", true, true, 298},
    {"clue reopened in a red column", "red:A A2", "RORR .... .... .... R... .", true, true, 300},
    {"clue reopened in a blue column", "blue:B B3", ".... bbob .... .... .b.. .", true, true, 300},
    // Final awards.
    {"blue final", "red:A red:B blue:B C1 D3 blue:final", "RRRR BBBB bbbb bbbb RBbb b", false,
     false, 300},
    {"reopened clue goes to the final winner", "blue:A A2 red:final", "bRbb RRRR RRRR RRRR bRRR R",
     false, false, 300},
    {"second final award", "blue:final red:final", "bbbb bbbb bbbb bbbb bbbb R", false, false, 300},
    {"column award after the final", "blue:final red:C", "bbbb bbbb RRRR bbbb bbRb b", false, false,
     300},
    {"clue click after the final", "tick red:final A4", "RRRO RRRR RRRR RRRR RRRR R", false, false,
     299},
    // The time-out.
    {"time-out on an untouched board", "timeout", "yyyy yyyy yyyy yyyy yyyy y", false, false, 0},
    {"time-out keeps won columns", "blue:A red:C B1 B2 timeout", "bbbb yyyy RRRR yyyy byRy y",
     false, false, 0},
    {"time-out with every column won", "blue:A red:B blue:C red:D timeout",
     "bbbb RRRR bbbb RRRR bRbR y", false, false, 0},
    {"time-out keeps a reopened clue of a won column", "red:A A1 timeout",
     "ORRR yyyy yyyy yyyy Ryyy y", false, false, 0},
    {"clue click after the time-out", "timeout B3", "yyyy yyoy yyyy yyyy yyyy y", false, false, 0},
    {"column award after the time-out", "timeout red:D", "yyyy yyyy yyyy RRRR yyyR y", false, false,
     0},
    {"final award after the time-out", "timeout red:D blue:final", "bbbb bbbb bbbb RRRR bbbR b",
     false, false, 0},
    {"no time-out after the final", "blue:final timeout", "bbbb bbbb bbbb bbbb bbbb b", false,
     false, 300},
};

} // namespace
