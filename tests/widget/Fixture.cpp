// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The widget tests' shared fixture: a fresh program, modal answers, pixels, keys.
#include "Fixture.h"

#include "app/Startup.h"
#include "board/Cells.h"
#include "board/GameState.h"
#include "board/Unit1.h"
#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/TermScript.h"
#include "watch/GameWatch.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
std::unique_ptr<watch::GameWatch> gameWatch;
}

void FreshProgram() {
    gameWatch.reset();
    Application->DestroyForms();
    RestoreInitialGameState();
    SetShownTermScript(TermScript::Latin); // a program starts with no console's choice
    CreateForms();
    gameWatch = std::make_unique<watch::GameWatch>();
}

watch::GameWatch& Watch() {
    if (!gameWatch)
        qFatal("the game watch is made by FreshProgram");
    return *gameWatch;
}

namespace {

// Polls, since the window opens inside a call that has not returned yet; gives the window
// a second to become active too, so keys go where a user's would on a slow machine (a
// window shown again may stay inactive on the offscreen platform: then it acts anyway).
void pollForModal(std::function<void(QWidget*)> action, int pollsLeft) {
    QTimer::singleShot(5, [action, pollsLeft] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !window->isVisible())
            pollForModal(action, 200);
        else if (!window->isActiveWindow() && pollsLeft > 0)
            pollForModal(action, pollsLeft - 1);
        else
            action(window);
    });
}

} // namespace

void WhenModalOpens(std::function<void(QWidget*)> action) {
    pollForModal(std::move(action), 200);
}

QString MessageBoxText(QWidget* window) {
    auto* box = qobject_cast<QMessageBox*>(window);
    return box ? box->text() : QString();
}

void AcceptMessageBox(QWidget* window) {
    auto* box = qobject_cast<QMessageBox*>(window);
    QVERIFY2(box, "a message box should be open");
    box->button(QMessageBox::Ok)->click();
}

void TypeText(QWidget* widget, const QString& text) {
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

const std::array<HelpLine, 7> HelpLines = {{
    {7, 56, 16, 384, "Asocijaciju prvo morate kreirati (bar jednu) i zapisati je u datoteku"},
    {6, 56, 40, 235, "Inicijalno vreme trajanja igre je tri minuta"},
    {5, 56, 64, 298, "Pre pokretanja igre mora biti odabrana asocijacija"},
    {4, 56, 88, 341, "START  -  pokreće asocijaciju, aktivira tajmer trajanja igre"},
    {1, 168, 128, 145, "F6  -  odaberi asocijaciju"},
    {2, 168, 152, 184, "F7  -  odredi vreme trajanja igre"},
    {3, 168, 176, 273, "F8  -  kreiraj asocijaciju (upiši pojmove u polja)"},
}};

TPanel* BoardPanel(int n) {
    return dynamic_cast<TPanel*>(Form1->FindComponent("Panel" + std::to_string(n)));
}

namespace {

QRect boardPlaceOf(int n) {
    const TPanel* panel = BoardPanel(n);
    return QRect(panel->Left(), panel->Top(), panel->Width(), panel->Height());
}

int signOf(int value) {
    return (value > 0) - (value < 0);
}

// Where a point lies against a span: before it (-1), within it (0) or after it (1).
int sideOf(int point, int first, int last) {
    return point < first ? -1 : point > last ? 1 : 0;
}

// The board panel that shows the cell a square awards.
int awardedPanel(int square) {
    const int award = TeamSquares[std::size_t(square - 23)].award;
    return 1 + (award == FinalSolution ? FinalCell : Columns[std::size_t(award)].columnCell);
}

} // namespace

QString CellsPlacedUnlikeTheBoard(const std::function<QRect(int n)>& placeOf) {
    constexpr int final = FinalCell + 1;
    const auto side = [](const std::function<QRect(int)>& place, int n) {
        return signOf(place(n).center().x() - place(final).center().x());
    };
    for (int n = 1; n <= 21; ++n) {
        if (side(placeOf, n) != side(boardPlaceOf, n))
            return QStringLiteral("Panel%1 on another side").arg(n);
        for (int other = 1; other <= 21; ++other) {
            const int board = signOf(boardPlaceOf(n).top() - boardPlaceOf(other).top());
            if (signOf(placeOf(n).center().y() - placeOf(other).center().y()) != board)
                return QStringLiteral("Panel%1 against Panel%2").arg(n).arg(other);
        }
    }
    return {};
}

QString SquaresPlacedUnlikeTheBoard(const std::function<QRect(int n)>& placeOf) {
    // Beside (0), before or after the awarded cell, across and down.
    const auto besideCell = [](const std::function<QRect(int)>& place, int square) {
        const QRect cell = place(awardedPanel(square));
        const QPoint centre = place(square).center();
        return QPoint(sideOf(centre.x(), cell.left(), cell.right()),
                      sideOf(centre.y(), cell.top(), cell.bottom()));
    };
    for (int n = 23; n <= 32; ++n) {
        if (besideCell(placeOf, n) != besideCell(boardPlaceOf, n))
            return QStringLiteral("Panel%1 against its cell").arg(n);
        for (int other = 23; other <= 32; ++other) {
            const int board =
                signOf(boardPlaceOf(n).center().x() - boardPlaceOf(other).center().x());
            if (signOf(placeOf(n).center().x() - placeOf(other).center().x()) != board)
                return QStringLiteral("Panel%1 against Panel%2").arg(n).arg(other);
        }
    }
    return {};
}

QRgb PixelAt(const TControl* control, int x, int y) {
    return control->Widget()->grab().toImage().pixel(x, y);
}

int RunWidgetTests(QObject& tests, int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the program keeps of its own (the evening's journal, the console's place)
    // goes to a folder of the run's, never the user's.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    // No sound server, as on a machine without sound, unless a test starts its own: the
    // client library would otherwise look for the user's, or start one.
    if (!qEnvironmentVariableIsSet("PULSE_SERVER"))
        qputenv("PULSE_SERVER", QFile::encodeName("unix:" + home.filePath("no-sound-server")));
    TApplication application;
    const int failed = QTest::qExec(&tests, argc, argv);
    gameWatch.reset();
    return failed;
}
