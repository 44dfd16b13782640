// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The widget tests' shared fixture: a fresh program, modal answers, pixels, keys.
#pragma once

// Shared by the widget tests: they run on Qt's offscreen platform, with the
// program's own application object and its six windows built afresh per test.

#include "AssociationBytes.h"

#include <QEvent>
#include <QObject>
#include <QRect>
#include <QRgb>
#include <QString>

#include <array>
#include <functional>

class QWidget;
class TControl;
class TPanel;

namespace watch {
class GameWatch;
}

// Destroys every window, puts the shared game state (and the terms' script) back to its start
// values, and creates the six windows again and the game watch that follows the board, as a fresh
// start of the program does.
void FreshProgram();

// The game watch of the windows FreshProgram made last.
watch::GameWatch& Watch();

// Runs the action once the next modal window (one of ours or a message box) is
// open, from inside its modal loop, so that a test can answer it as a user would.
void WhenModalOpens(std::function<void(QWidget* window)> action);

// The text of the message box that is open now.
QString MessageBoxText(QWidget* window);
// Presses the OK button of the message box that is open now.
void AcceptMessageBox(QWidget* window);

// Types the text into the widget key by key, as a keyboard would, letters outside
// Latin-1 included.
void TypeText(QWidget* widget, const QString& text);

// A line of the help window: Label<label> at left, top, as wide as its text, in UTF-8.
struct HelpLine {
    int label;
    int left;
    int top;
    int width;
    const char* text;
};
extern const std::array<HelpLine, 7> HelpLines;

// Panel<n> of the board.
TPanel* BoardPanel(int n);

// Whether a view lays the board out as the board does. placeOf gives where the view
// shows Panel<n> of the board. Each names the first control that lies otherwise, or is
// empty: of the 21 cells, a cell above or below another, or on another side of the final
// cell, than on the board; of the ten team squares, a square left or right of another,
// or beside, above or below the cell it awards, than on the board.
QString CellsPlacedUnlikeTheBoard(const std::function<QRect(int n)>& placeOf);
QString SquaresPlacedUnlikeTheBoard(const std::function<QRect(int n)>& placeOf);

// The colour drawn at a point of a control, in the control's own pixels.
QRgb PixelAt(const TControl* control, int x, int y);

// Counts the events of one type that reach the objects it filters.
struct EventCounter : QObject {
    explicit EventCounter(QEvent::Type counted) : counted(counted) {}
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == counted;
        return false;
    }
    QEvent::Type counted;
    int count = 0;
};

// Runs the test object inside the program's application object.
int RunWidgetTests(QObject& tests, int argc, char** argv);

#define WIDGET_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char** argv) {                                                              \
        TestClass tests;                                                                           \
        return RunWidgetTests(tests, argc, argv);                                                  \
    }
