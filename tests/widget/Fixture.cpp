// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The widget tests' shared fixture: a fresh program, modal answers, pixels, keys.
#include "Fixture.h"

#include "app/Startup.h"
#include "board/GameState.h"
#include "board/Unit1.h"
#include "platform/Application.h"
#include "platform/Control.h"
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
    CreateForms();
    gameWatch = std::make_unique<watch::GameWatch>();
}

watch::GameWatch& Watch() {
    if (!gameWatch)
        qFatal("the game watch is made by FreshProgram");
    return *gameWatch;
}

void WhenModalOpens(std::function<void(QWidget*)> action) {
    // Polls, since the window opens inside a call that has not returned yet.
    QTimer::singleShot(5, [action] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !window->isVisible())
            WhenModalOpens(action);
        else
            action(window);
    });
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
    TApplication application;
    const int failed = QTest::qExec(&tests, argc, argv);
    gameWatch.reset();
    return failed;
}
