// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds: every control of every window named, through Qt's
// accessibility interfaces as the AT-SPI bridge reads them, and the names and values
// of the board's and the console's cells and squares; the console's About window.

#include "BoardMoves.h"

#include "app/CommandLine.h"
#include "board/Unit1.h"
#include "console/About.h"
#include "console/ConsolePlace.h"
#include "console/Journal.h"
#include "console/ScoreTable.h"
#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit6.h"
#include "dialogs/prekid.h"
#include "platform/Control.h"
#include "platform/MessageBox.h"

#include <QAccessible>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace {

// The roles a user acts on or reads; each must have a name. Containers (a client
// with children) and scroll bars need none; a label's name is its text, and one that
// shows nothing yet (the console's typed keys) has nothing to say.
bool needsName(const QAccessibleInterface* object) {
    switch (object->role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ProgressBar:
    case QAccessible::Graphic:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::List:
    case QAccessible::ColumnHeader:
    case QAccessible::Cell:
        return true;
    case QAccessible::Client: // a widget the program draws itself, as a board cell
        return object->childCount() == 0;
    default:
        return false;
    }
}

// The layer's name of each control's widget ("Panel23"), for failure messages.
using ControlNames = QHash<const QObject*, QString>;

ControlNames controlNamesOf(const TForm* form) {
    ControlNames names;
    for (const auto& component : form->Components())
        if (const auto* control = dynamic_cast<const TControl*>(component.get()))
            names.insert(control->Widget(), QString::fromStdString(control->Name()));
    return names;
}

// What the object is, for a failure message: its role, and the class and name of the
// nearest object that has a name.
QString described(QAccessibleInterface* object, const ControlNames& names) {
    QString text = QStringLiteral("role 0x") + QString::number(object->role(), 16);
    for (QAccessibleInterface* at = object; at; at = at->parent()) {
        if (const QObject* qt = at->object()) {
            const QString name = names.value(qt, qt->objectName());
            text += QStringLiteral(" in %1 %2").arg(qt->metaObject()->className(), name);
            if (!name.isEmpty())
                break;
        }
    }
    return text;
}

// Every shown object under the window that needs a name and has none.
void collectUnnamed(QAccessibleInterface* object, const ControlNames& names, QStringList& unnamed) {
    if (!object || object->state().invisible)
        return;
    if (needsName(object) && object->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << described(object, names);
    for (int i = 0; i < object->childCount(); ++i)
        collectUnnamed(object->child(i), names, unnamed);
}

QStringList unnamedControls(QWidget* window, const ControlNames& names = {}) {
    QStringList unnamed;
    collectUnnamed(QAccessible::queryAccessibleInterface(window), names, unnamed);
    return unnamed;
}

QString nameOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

QString descriptionOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    const QString home_ = QDir::currentPath();
    std::unique_ptr<console::Console> console_;

    QWidget* consoleControl(const char* name) {
        auto* widget = console_->findChild<QWidget*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("the console has no control named %s", name);
        return widget;
    }

    // An association written as number 1, started, and its first clue opened.
    void openFirstClue() {
        WriteFile("pojmovi1.txt", FileOf(Terms("pojam ")));
        start("pojmovi1.txt");
        BoardPanel(1)->Click();
    }

private slots:
    void init() {
        StartInNewFolder(dir_);
        if (QTest::currentTestFailed())
            return;
        console_ = std::make_unique<console::Console>(Watch());
        console_->Build();
    }

    void cleanup() {
        console_.reset();
        QDir::setCurrent(home_);
        dir_.reset();
    }

    // Every window as it is shown: no control that a reader would announce as nameless,
    // before a game and with a clue open and a column awarded.
    void everyControlNamed_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("inGame");
        for (const char* window :
             {"board", "editor", "duration", "choice", "help", "exit", "console"}) {
            QTest::newRow(window) << window << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 in a game").arg(window))) << window << true;
        }
    }
    void everyControlNamed() {
        QFETCH(QString, window);
        QFETCH(bool, inGame);
        if (inGame) {
            openFirstClue();
            BoardPanel(23)->Click(); // blue wins column A
        }
        const QHash<QString, TForm*> forms = {{"board", Form1},    {"editor", Form2},
                                              {"duration", Form3}, {"choice", Form4},
                                              {"help", Form6},     {"exit", Form5}};
        QWidget* shown = nullptr;
        ControlNames names;
        if (window == "console") {
            console_->show();
            shown = console_.get();
        } else {
            forms[window]->Show();
            shown = forms[window]->Widget();
            names = controlNamesOf(forms[window]);
        }
        QTRY_VERIFY(shown->isVisible());
        // Left open: the next test starts the program afresh, and hiding the board
        // would end the application's event loops.
        const QStringList unnamed = unnamedControls(shown, names);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("\n"))));
    }

    // A clue cell is named by its place; once open, its description is its term. A
    // square by its team and what it awards (the squares of B and C are not in panel
    // order); the exit button by what it does.
    void boardNamesAndValues() {
        QWidget* clue = BoardPanel(1)->Widget();
        QCOMPARE(nameOf(clue), QStringLiteral("A1"));
        QCOMPARE(descriptionOf(clue), QString()); // unopened: the caption repeats the name
        QCOMPARE(nameOf(BoardPanel(9)->Widget()), QStringLiteral("C4"));
        QCOMPARE(nameOf(BoardPanel(17)->Widget()), QStringLiteral("Resenje kolone A"));
        QCOMPARE(descriptionOf(BoardPanel(17)->Widget()), QString()); // its placeholder "A"
        QCOMPARE(nameOf(BoardPanel(21)->Widget()), QStringLiteral("Konacno resenje"));
        QCOMPARE(nameOf(BoardPanel(23)->Widget()), QStringLiteral("Plavi: kolona A"));
        QCOMPARE(nameOf(BoardPanel(25)->Widget()), QStringLiteral("Plavi: kolona C"));
        QCOMPARE(nameOf(BoardPanel(28)->Widget()), QStringLiteral("Crveni: kolona B"));
        QCOMPARE(nameOf(BoardPanel(32)->Widget()), QStringLiteral("Crveni: konacno resenje"));
        QCOMPARE(nameOf(Form1->SpeedButton30->Widget()), QStringLiteral("Zavrsetak rada"));

        openFirstClue();
        // Open, its name carries its term, as a reader announces the name first.
        QCOMPARE(nameOf(clue), QStringLiteral("A1: ") + QString::fromLatin1(caption(1)));
        QCOMPARE(descriptionOf(clue), QString::fromLatin1(caption(1)));
        QVERIFY(descriptionOf(clue) != QStringLiteral("A1"));
        QCOMPARE(descriptionOf(BoardPanel(2)->Widget()), QString()); // still closed

        BoardPanel(23)->Click(); // the column's solution shows
        QCOMPARE(descriptionOf(BoardPanel(17)->Widget()), QString::fromLatin1(caption(17)));
        QVERIFY(!descriptionOf(BoardPanel(17)->Widget()).isEmpty());

        ResetBoard(); // the placeholders are back, and say nothing more than the names
        QCOMPARE(descriptionOf(clue), QString());
        QCOMPARE(descriptionOf(BoardPanel(17)->Widget()), QString());
    }

    // Windows are frames and dialogs to a reader; a cell or square that takes clicks is a
    // button it can press, a cell that shows only is text.
    void rolesAndActions_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QStringList>("actions");
        const QStringList press{QAccessibleActionInterface::pressAction()};
        QTest::newRow("board") << "board" << int(QAccessible::Window) << QStringList();
        QTest::newRow("choice") << "choice" << int(QAccessible::Dialog) << QStringList();
        QTest::newRow("exit") << "exit" << int(QAccessible::Dialog) << QStringList();
        QTest::newRow("console") << "console" << int(QAccessible::Window) << QStringList();
        QTest::newRow("clue") << "Panel1" << int(QAccessible::Button) << press;
        QTest::newRow("square") << "Panel23" << int(QAccessible::Button) << press;
        QTest::newRow("column cell") << "Panel17" << int(QAccessible::StaticText) << QStringList();
    }
    void rolesAndActions() {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QStringList, actions);
        const QHash<QString, QWidget*> windows = {{"board", Form1->Widget()},
                                                  {"choice", Form4->Widget()},
                                                  {"exit", Form5->Widget()},
                                                  {"console", console_.get()}};
        QWidget* widget = windows.value(control);
        if (!widget)
            widget = BoardPanel(control.mid(5).toInt())->Widget();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(face);
        QCOMPARE(int(face->role()), role);
        QStringList named;
        if (QAccessibleActionInterface* acts = face->actionInterface())
            named = acts->actionNames();
        named.removeAll(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(named, actions);
    }

    // Pressed by a reader, a clue opens and a square awards, as a click does.
    void pressActionPlays() {
        openFirstClue();
        const auto press = [](int panel) {
            QAccessible::queryAccessibleInterface(BoardPanel(panel)->Widget())
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
        };
        press(2);
        QCOMPARE(board().left(4), QString("oo.."));
        press(23);
        QCOMPARE(board().left(4), QString("bbbb"));
    }

    // A message box's icon is named by what it means.
    void messageIconNamed() {
        QString named;
        WhenModalOpens([&named](QWidget* window) {
            if (auto* icon = window->findChild<QWidget*>("qt_msgboxex_icon_label"))
                named = nameOf(icon);
            window->close();
        });
        ShowErrorMessage("Greska pri citanju");
        QCOMPARE(named, QStringLiteral("Greska"));
    }

    // A box of a dialog that made its widget only when shown keeps the name it was given.
    void editorBoxesNamed() {
        QCOMPARE(nameOf(Form2->Edit9->Widget()), QStringLiteral("C4"));
        QCOMPARE(nameOf(Form2->Edit21->Widget()), QStringLiteral("R"));
        QCOMPARE(nameOf(Form2->Edit22->Widget()), QStringLiteral("Zapisujem asocijaciju broj:"));
        QCOMPARE(nameOf(Form2->Edit25->Widget()), QStringLiteral("Učitavam asocijaciju broj:"));
        QCOMPARE(nameOf(Form3->Edit1->Widget()), QStringLiteral("Vreme trajanja igre (sec):"));
    }

    // The console's cells by the same names, each with its term at all times; its
    // squares as the board's; its score a table of one row a team.
    void consoleNamesAndValues() {
        WriteFile("pojmovi1.txt", FileOf(Terms("pojam ")));
        ChooseAssociation("1");
        start("pojmovi1.txt");
        QWidget* cell = consoleControl("cell:A1");
        QCOMPARE(nameOf(cell), QStringLiteral("A1"));
        QTRY_COMPARE(descriptionOf(cell), QString::fromLatin1(caption(33)));
        QCOMPARE(nameOf(consoleControl("cell:final")), QStringLiteral("Konacno resenje"));
        QCOMPARE(nameOf(consoleControl("blue:A")), QStringLiteral("Plavi: kolona A"));
        QCOMPARE(nameOf(consoleControl("red:final")), QStringLiteral("Crveni: konacno resenje"));

        auto* score = static_cast<console::ScoreTable*>(consoleControl("score"));
        const auto row = [score](int row) {
            QStringList cells;
            for (int column = 0; column < score->columnCount(); ++column)
                cells << score->CellText(row, column);
            return cells.join(QLatin1Char(' '));
        };
        BoardPanel(25)->Click(); // blue wins column C
        BoardPanel(28)->Click(); // red wins column B
        QCOMPARE(row(0), QStringLiteral("Plavi 1 – 0 0"));
        QCOMPARE(row(1), QStringLiteral("Crveni 1 – 0 0"));
        // The final solution takes the columns no team has won, and ends the game.
        BoardPanel(32)->Click();
        QCOMPARE(row(0), QStringLiteral("Plavi 1 – 0 1"));
        QCOMPARE(row(1), QStringLiteral("Crveni 3 ✔ 1 3"));
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(score);
        QVERIFY(table->tableInterface());
        QCOMPARE(table->tableInterface()->rowCount(), 2);
        QCOMPARE(table->tableInterface()->cellAt(1, 0)->text(QAccessible::Name),
                 QStringLiteral("Crveni"));
    }

    // The About window: the version the program tells with --version, the licence and
    // the three places the console keeps or reads files.
    void aboutWindow() {
        console_->show();
        QString text;
        QString name;
        WhenModalOpens([&](QWidget* window) {
            name = window->objectName();
            text = MessageBoxText(window);
            static_cast<QMessageBox*>(window)->button(QMessageBox::Close)->click();
        });
        static_cast<QPushButton*>(consoleControl("about"))->click();
        QCOMPARE(name, QStringLiteral("about"));
        QCOMPARE(console::ProgramVersion(), QString::fromLatin1(ProgramVersion()));
        QVERIFY2(text.contains(QStringLiteral("Zazezovovad ") + ProgramVersion()),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("GPL-3.0-or-later")));
        for (const QString& path :
             {QDir::currentPath(), console::Journal::DefaultPath(), console::PlaceFilePath()})
            QVERIFY2(text.contains(QDir::toNativeSeparators(path).toHtmlEscaped()),
                     qPrintable(path));
    }
};

WIDGET_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
