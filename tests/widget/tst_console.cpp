// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz master's console: what it shows of the board, its controls and keys
// acting through the board's own handlers, the associations of the working
// directory, the time left and the evening's score.

#include "BoardMoves.h"
#include "Fixture.h"

#include "board/GameState.h"
#include "console/CellWidget.h"
#include "console/Console.h"
#include "console/ConsoleFonts.h"
#include "console/TimeText.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "platform/Application.h"
#include "platform/QtBridge.h"
#include "store/AssociationWriter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSplitter>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <thread>

using console::CellWidget;
using watch::CellState;

namespace {

// The control of the console that stands for a board cell or team button.
QString controlOfPanel(int n) {
    return n <= 21 ? console::CellControlName(n - 1) : console::ControlNameOf(TeamSquares[n - 23]);
}

} // namespace

class ConsoleTests : public QObject {
    Q_OBJECT

    QString home_ = QDir::currentPath();
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<console::Console> console_;

    template <class T> T* control(const QString& name) const {
        T* found = console_->findChild<T*>(name);
        if (!found)
            qFatal("the console has no control %s", qPrintable(name));
        return found;
    }
    QString text(const char* label) const { return control<QLabel>(label)->text(); }

    // The console's 21 cells in the board's notation; each cell must show its term
    // (the store cell's) and its tag whatever its state.
    QString consoleBoard() const {
        const QColor buttonFace = ToQColor(clBtnFace, QPalette());
        QString text;
        for (int n = 1; n <= 21; ++n) {
            const CellState& cell = control<CellWidget>(controlOfPanel(n))->State();
            QChar look = '?';
            if (cell.background == QColor(192, 192, 192) && cell.unopened)
                look = '.';
            else if (cell.unopened)
                look = '?';
            else if (cell.background == buttonFace)
                look = 'o';
            else if (cell.background == QColor(0, 255, 255))
                look = 'b';
            else if (cell.background == QColor(255, 0, 0))
                look = 'r';
            else if (cell.background == QColor(255, 255, 0))
                look = 'y';
            if (cell.term != ToQString(BoardPanel(32 + n)->Caption()) ||
                cell.tag != QString::fromLatin1(placeholder(n)))
                look = '?';
            if (cell.text == Qt::white)
                look = look == '.' ? '?' : look.toUpper();
            else if (cell.text != Qt::black)
                look = '?';
            text += look;
            if (n == 4 || n == 8 || n == 12 || n == 16 || n == 20)
                text += ' ';
        }
        return text;
    }

    // A running game asks before it is broken off; the quiz master says yes.
    static void agreeToBreakOff() {
        if (!Form1->Timer1->Enabled())
            return;
        WhenModalOpens([](QWidget* window) {
            auto* ask = qobject_cast<QMessageBox*>(window);
            QVERIFY(ask && ask->objectName() == "break off");
            for (QAbstractButton* button : ask->buttons()) {
                if (button->text() == "Da, prekini")
                    button->click();
            }
        });
    }

    static void answerResetEvening(const QString& answer) {
        WhenModalOpens([answer](QWidget* window) {
            auto* ask = qobject_cast<QMessageBox*>(window);
            QVERIFY(ask && ask->objectName() == "reset evening");
            for (QAbstractButton* button : ask->buttons()) {
                if (button->text() == answer)
                    button->click();
            }
        });
    }

    void clickConsole(const QString& name) {
        QWidget* widget = control<QWidget>(name);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    // Plays one move through the console: its cells and team buttons, or ticks.
    void playOnConsole(const QString& move) {
        if (move == "START") {
            agreeToBreakOff();
            clickConsole("start");
        } else if (move == "F6") {
            agreeToBreakOff();
            chooseInList("1");
        } else if (!Play(move, [this](int n) { clickConsole(controlOfPanel(n)); }))
            QFAIL(qPrintable("no such move: " + move));
    }

    // The associations as listed: "[number]", with "!" when the file cannot be read
    // and "~" when something about it is odd.
    QString listed() const {
        QStringList shown;
        for (const auto& entry : console_->Associations()) {
            shown << "[" + entry.number + "]" + (entry.content.problem.isEmpty() ? "" : "!") +
                         (entry.note.isEmpty() ? "" : "~");
        }
        return shown.join(' ');
    }

    // The row of the list that stands for the association of that number.
    // The row of the list that stands for the association of that number (its first
    // cell), invalid when there is none.
    QModelIndex rowOf(const QString& number) const {
        const QAbstractItemModel* rows = control<QTableView>("associations")->model();
        for (int i = 0; i < rows->rowCount(); ++i) {
            if (console_->Associations().at(std::size_t(i)).number == number)
                return rows->index(i, 0);
        }
        return {};
    }

    // What a row of the list shows in a column, in a role.
    static QVariant shown(const QModelIndex& row, int column, int role = Qt::DisplayRole) {
        return row.sibling(row.row(), column).data(role);
    }

    // Whether the row's first cell takes the whole row.
    bool spanned(const QModelIndex& row) const {
        auto* list = control<QTableView>("associations");
        return list->columnSpan(row.row(), 0) == list->model()->columnCount();
    }

    // Selects the association of that number in the list and presses Enter there.
    void chooseInList(const QString& number) {
        auto* list = control<QTableView>("associations");
        QTRY_VERIFY(rowOf(number).isValid());
        list->setCurrentIndex(rowOf(number));
        QTest::keyClick(list, Qt::Key_Return);
    }

    // A console that follows the board but has never been shown, so it has no controls.
    void replaceWithUnopenedConsole() {
        console_.reset();
        console_ = std::make_unique<console::Console>(Watch());
    }

    void startGame() {
        WriteFile("pojmovi1.txt", FileOf(Terms("pojam ")));
        ChooseAssociation("1");
        clickConsole("start");
        Form1->Timer1->SetInterval(3600 * 1000); // the test ticks itself
        QCOMPARE(lockState(), QString("unlocked"));
    }

private slots:
    void init() {
        StartInNewFolder(dir_);
        if (QTest::currentTestFailed())
            return;
        console_ = std::make_unique<console::Console>(Watch());
        // Most tests read the controls of a console never opened: made now, they
        // follow the board from the start as an opened console's do.
        console_->Build();
    }

    void cleanup() {
        console_.reset();
        QDir::setCurrent(home_);
        dir_.reset();
    }

    // The game tests' moves, each row once more for a console opened (with F9) only
    // after them when openedAfter is given.
    static void moveRows(bool openedAfter) {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("startEnabled");
        QTest::addColumn<int>("timeLeft");
        QTest::addColumn<bool>("openedAfter");
        for (const MoveRow& row : MoveRows) {
            QTest::newRow(row.name) << QString(row.moves) << QString(row.expected)
                                    << row.startEnabled << row.timeLeft << false;
            if (openedAfter)
                QTest::addRow("%s, opened after", row.name)
                    << QString(row.moves) << QString(row.expected) << row.startEnabled
                    << row.timeLeft << true;
        }
    }

    // Every row of the game tests' moves, played with the mouse on the board, seen
    // through the console: one open all along, and one never opened before (its
    // controls not made yet) that shows the board and the evening at once when F9
    // opens it.
    void seesTheBoard_data() { moveRows(true); }

    void seesTheBoard() {
        QFETCH(QString, moves);
        QFETCH(QString, expected);
        QFETCH(bool, startEnabled);
        QFETCH(int, timeLeft);
        QFETCH(bool, openedAfter);
        if (openedAfter) {
            replaceWithUnopenedConsole();
        }
        WriteFile("pojmovi1.txt", FileOf(Terms("pojam ")));
        start("pojmovi1.txt");

        for (const QString& move : moves.split(' '))
            QVERIFY(Play(move, ClickOnBoard));
        if (openedAfter) {
            QVERIFY(console_->Associations().empty()); // the folder is not read yet
            QTest::keyClick(Form1->Widget(), Qt::Key_F9);
            QVERIFY(console_->isVisible());
        }

        QCOMPARE(board(), expected);
        QCOMPARE(consoleBoard(), expected);
        QCOMPARE(control<QPushButton>("start")->isEnabled(), startEnabled);
        QCOMPARE(text("time"), console::MinutesSeconds(timeLeft));
        QVERIFY(text("score:evening")
                    .contains(
                        QString("Odigrano igara: <b>%1<").arg(console_->Evening().GamesPlayed())));
    }

    // The same rows played wholly from the console leave the board as the mouse on
    // the board does.
    void playsTheBoard_data() { moveRows(false); }

    void playsTheBoard() {
        QFETCH(QString, moves);
        QFETCH(QString, expected);
        QFETCH(bool, startEnabled);
        QFETCH(int, timeLeft);
        startGame();

        for (const QString& move : moves.split(' '))
            playOnConsole(move);

        QCOMPARE(board(), expected);
        QCOMPARE(consoleBoard(), expected);
        QCOMPARE(Form1->SpeedButton1->Enabled(), startEnabled);
        QCOMPARE(TimeLeft, timeLeft);
    }

    // Each control of the console clicks its twin on the board, through the twin's
    // own click; while the board locks the twin, the control looks unavailable and,
    // as the twin itself, does nothing.
    void controlsClickTheirTwins_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("twin");
        for (int n = 1; n <= 16; ++n)
            QTest::newRow(qPrintable(controlOfPanel(n)))
                << controlOfPanel(n) << "Panel" + QString::number(n);
        for (int n = 23; n <= 32; ++n)
            QTest::newRow(qPrintable(controlOfPanel(n)))
                << controlOfPanel(n) << "Panel" + QString::number(n);
        QTest::newRow("start") << "start"
                               << "SpeedButton1";
    }

    void controlsClickTheirTwins() {
        QFETCH(QString, name);
        QFETCH(QString, twin);
        startGame();
        TComponent* board = Form1->FindComponent(twin.toStdString());
        auto* twinPanel = dynamic_cast<TPanel*>(board);
        auto* twinControl = dynamic_cast<TControl*>(board);
        TNotifyEvent& onClick = twinPanel ? twinPanel->OnClick : Form1->SpeedButton1->OnClick;
        QList<TObject*> clicks;
        onClick = [&clicks](TObject* sender) { clicks << sender; };

        if (name == "start")
            agreeToBreakOff();
        clickConsole(name);
        QCOMPARE(clicks, QList<TObject*>{board});

        if (twinPanel)
            LockBoard();
        else
            Form1->SpeedButton1->SetEnabled(false);
        QVERIFY(!control<QWidget>(name)->isEnabled());
        clickConsole(name);
        QTest::mouseClick(twinControl->Widget(), Qt::LeftButton);
        QCOMPARE(clicks, QList<TObject*>{board});

        if (twinPanel)
            UnlockBoard();
        else
            Form1->SpeedButton1->SetEnabled(true);
        QVERIFY(control<QWidget>(name)->isEnabled());
    }

    // The board's commands pressed in the console reach the board's key handler,
    // with their shift state, from the window and from its list alike.
    void keysReachTheBoard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("boardKey");
        QTest::addColumn<uint>("shift");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << 27 << 0u;
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << 112 << 0u;
        QTest::newRow("F6") << int(Qt::Key_F6) << 0 << 117 << 0u;
        QTest::newRow("Ctrl+F6") << int(Qt::Key_F6) << int(Qt::ControlModifier) << 117
                                 << uint(ssCtrl);
        QTest::newRow("Shift+F7") << int(Qt::Key_F7) << int(Qt::ShiftModifier) << 118
                                  << uint(ssShift);
        QTest::newRow("F8") << int(Qt::Key_F8) << 0 << 119 << 0u;
        QTest::newRow("other keys stay in the console") << int(Qt::Key_F4) << 0 << -1 << 0u;
    }

    void keysReachTheBoard() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, boardKey);
        QFETCH(uint, shift);
        QList<QPair<int, uint>> pressed;
        Form1->OnKeyDown = [&pressed](TObject* sender, Word& k, TShiftState s) {
            QCOMPARE(sender, static_cast<TObject*>(Form1));
            pressed << qMakePair(int(k), uint(s));
        };
        console_->Open();
        const QList<QPair<int, uint>> once =
            boardKey < 0 ? QList<QPair<int, uint>>{} : QList<QPair<int, uint>>{{boardKey, shift}};

        QTest::keyClick(console_.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(pressed, once);
        pressed.clear();
        QTest::keyClick(control<QTableView>("associations"), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QCOMPARE(pressed, once);
        QVERIFY(console_->isVisible());
    }

    // Every button of the console is reachable by Tab, from the list through the tools
    // below it to the game's own buttons and the folder's above the list, and by a key.
    void everyButtonWithinReachOfKeys() {
        console_->Open();
        auto* list = control<QTableView>("associations");
        QStringList chain;
        QWidget* at = list;
        do {
            chain << at->objectName();
            at = at->nextInFocusChain();
            while (at != list &&
                   !(at->focusPolicy() & Qt::TabFocus && at->isVisibleTo(console_.get()) &&
                     at->window() == console_.get()))
                at = at->nextInFocusChain();
        } while (at != list && chain.size() < 50);
        QCOMPARE(chain.join(' '),
                 QString("associations set:edit set:new set:duplicate set:renumber set:trash "
                         "import export print export evening print evening start set duration "
                         "help about reset evening choose folder recent folders"));
        // Each button that no function key or typed move stands for has a key of its own
        // (Alt and its underlined letter), no two the same.
        QSet<QKeySequence> keys;
        for (QPushButton* button : console_->findChildren<QPushButton*>()) {
            const QString name = button->objectName();
            if (button->text().contains("(F") || name == "start" ||
                (name.contains(':') && !name.startsWith("set:")))
                continue;
            QVERIFY2(!button->shortcut().isEmpty(), qPrintable(name));
            QVERIFY2(!keys.contains(button->shortcut()), qPrintable(name));
            keys.insert(button->shortcut());
        }
        QCOMPARE(control<QPushButton>("about")->shortcut(), QKeySequence("Alt+G"));
        QCOMPARE(control<QPushButton>("reset evening")->shortcut(), QKeySequence("Alt+E"));
    }

    // The list's highlight, on which the set's tools act, follows every choice: F6, a
    // number typed in the console; the tools say which association they act on.
    void highlightFollowsTheChoice() {
        for (const char* number : {"1", "2", "4"})
            WriteFile(QString("pojmovi%1.txt").arg(number), FileOf(Terms("t")));
        auto* list = control<QTableView>("associations");
        QTRY_COMPARE(list->model()->rowCount(), 3);
        const auto highlighted = [&] {
            const int row = list->currentIndex().row();
            return row < 0 ? QString() : console_->Associations().at(std::size_t(row)).number;
        };
        ChooseAssociation("4");
        QCOMPARE(highlighted(), QString("4"));
        QCOMPARE(text("set:chosen"), QString("Asocijacija 4:"));
        QTest::keyClicks(list, "2");
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(highlighted(), QString("2"));
        QCOMPARE(text("set:chosen"), QString("Asocijacija 2:"));
        // Chosen before its file is read: highlighted as its row comes.
        ChooseAssociation("7");
        WriteFile("pojmovi7.txt", FileOf(Terms("t")));
        QTRY_COMPARE(highlighted(), QString("7"));
    }

    // F9 opens and closes the console once a stroke, when the key goes up, on the board
    // and in the console alike: a key held down (the window system repeats it) or
    // pressed in one window and let go in the other changes it once. Each step is a
    // stroke: "b" on the board, "c" in the console, "h" held down on the board, "x" down
    // on the board and up in the console; the console is shown after a step when its
    // letter in "shown" is 1.
    void f9OpensAndCloses_data() {
        QTest::addColumn<QString>("strokes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("board, board, board") << "bbb"
                                             << "101";
        QTest::newRow("board, then console") << "bc"
                                             << "10";
        QTest::newRow("console while hidden") << "c"
                                              << "1";
        QTest::newRow("held down") << "hh"
                                   << "10";
        QTest::newRow("down on the board, up in the console") << "xx"
                                                              << "10";
    }
    void f9OpensAndCloses() {
        QFETCH(QString, strokes);
        QFETCH(QString, shown);
        QWidget* board = Form1->Widget();
        const auto send = [](QWidget* to, QEvent::Type type, bool repeated) {
            QKeyEvent event(type, Qt::Key_F9, Qt::NoModifier, QString(), repeated);
            QApplication::sendEvent(to, &event);
        };
        QString seen;
        for (const QChar stroke : strokes) {
            QWidget* up = stroke == 'b' || stroke == 'h' ? board : console_.get();
            send(stroke == 'c' ? console_.get() : board, QEvent::KeyPress, false);
            for (int i = 0; stroke == 'h' && i < 5; ++i) {
                send(board, QEvent::KeyRelease, true);
                send(board, QEvent::KeyPress, true);
            }
            send(up, QEvent::KeyRelease, false);
            seen += console_->isVisible() ? '1' : '0';
        }
        QCOMPARE(seen, shown);
    }

    // Its close box only hides it: the board is not asked to close. It opens again
    // where it was.
    void closeBoxHides() {
        int closeQueries = 0;
        Form1->OnCloseQuery = [&closeQueries](TObject*, bool&) { ++closeQueries; };
        QCOMPARE(console_->windowTitle(), QString("Voditelj"));
        console_->Open();
        console_->setGeometry(40, 60, 1300, 900);
        console::KeepOnScreens(console_.get()); // as a window manager keeps it on the screen
        const QRect place = console_->geometry();
        QVERIFY(console_->close());
        QVERIFY(!console_->isVisible());
        QVERIFY(Form1->Visible());
        QCOMPARE(closeQueries, 0);
        console_->Open();
        QVERIFY(console_->isVisible());
        QCOMPARE(console_->geometry(), place);
    }

    // Before START the console shows the association that F6 chose, or says plainly
    // why there is none; no message box opens.
    void previewShowsTheChosenAssociation_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("finalTerm");
        QTest::newRow("nothing chosen") << QString() << "Asocijacija nije izabrana (F6)"
                                        << "";
        QTest::newRow("chosen") << "3"
                                << "Asocijacija: pojmovi3.txt"
                                << "treca 21";
        QTest::newRow("missing") << "9"
                                 << "pojmovi9.txt se ne moze procitati: nema te datoteke"
                                 << "";
        QTest::newRow("read-only")
            << "4"
            << "pojmovi4.txt se ne moze procitati: samo za citanje: START je ne moze otvoriti"
            << "";
    }

    void previewShowsTheChosenAssociation() {
        QFETCH(QString, number);
        QFETCH(QString, shown);
        QFETCH(QString, finalTerm);
        WriteFile("pojmovi3.txt", FileOf(Terms("treca ")));
        WriteFile("pojmovi4.txt", FileOf(Terms("cetvrta ")));
        QVERIFY(QFile::setPermissions("pojmovi4.txt", QFile::ReadOwner | QFile::ReadGroup));
        console_->Open();

        if (!number.isNull())
            ChooseAssociation(number.toStdString());

        QCOMPARE(text("chosen"), shown);
        QCOMPARE(control<CellWidget>("cell:final")->State().term, finalTerm);
        QCOMPARE(control<CellWidget>("cell:A1")->State().term,
                 finalTerm.isEmpty() ? QString() : QString("treca 1"));
        QVERIFY(control<CellWidget>("cell:A1")->State().unopened);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(board(), QString(".... .... .... .... .... ."));
    }

    // The list: integer numbers in numeric order, then the other names by name;
    // files that START cannot open are listed, marked with why.
    void listOrdersAndExplains_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("expected");
        QTest::newRow("numbers in numeric order")
            << QStringList{"pojmovi10.txt", "pojmovi2.txt", "pojmovi1.txt"} << "[1] [2] [10]";
        QTest::newRow("signs and leading zeros")
            << QStringList{"pojmovi7.txt", "pojmovi007.txt", "pojmovi-1.txt", "pojmovi0.txt"}
            << "[-1] [0] [007] [7]";
        QTest::newRow("other names after the numbers, by name")
            << QStringList{"pojmoviabc.txt", "pojmovi1.5.txt", "pojmovi.txt",
                           "pojmovi 3.txt",  "pojmovi3.txt",   "pojmovi+4.txt"}
            << "[3] [ 3] [+4] [] [1.5] [abc]";
        QTest::newRow("not association files")
            << QStringList{"Pojmovi3.txt",     "pojmovi3.TXT",  ".pojmovi3.txt.x1y2z3",
                           "pojmovi3.txt.bak", "xpojmovi3.txt", "pojmovi3.txt",
                           "pojmovi.tx"}
            << "[3]";
        QTest::newRow("letters of the program's code page")
            << QStringList{"pojmoviČ.txt", "pojmovič.txt"} << "[Č] [č]";
        QTest::newRow("a letter nobody can type into F6") << QStringList{"pojmovi★.txt"} << "[★]!";
        QTest::newRow("files START cannot open")
            << QStringList{"pojmovi4.txt=read-only", "pojmovi5.txt=folder", "pojmovi6.txt=dangling",
                           "pojmovi8.txt=short", "pojmovi2.txt"}
            << "[2] [4]! [5]! [6]! [8]~";
        QTest::newRow("an empty folder") << QStringList{} << "";
    }

    void listOrdersAndExplains() {
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        for (const QString& file : files) {
            const QString name = file.section('=', 0, 0);
            const QString kind = file.section('=', 1);
            if (kind == "folder") {
                QVERIFY(QDir().mkdir(name));
            } else if (kind == "dangling") {
                QVERIFY(QFile::link("nowhere.txt", name));
            } else {
                WriteFile(name,
                          kind == "short" ? QByteArray("KRATKO") : FileOf(Terms(name.toUtf8())));
                if (kind == "read-only")
                    QVERIFY(QFile::setPermissions(name, QFile::ReadOwner | QFile::ReadGroup));
            }
        }

        QTRY_COMPARE(listed(), expected);
    }

    // Each row of the list: the number, the final solution and the four column
    // solutions, or the reason in place of the terms.
    void listRows() {
        QByteArrayList terms = Terms("t");
        terms[16] = "KU\xC6"
                    "A";
        terms[20] = "ELEKTROENERGETI\xC8"
                    "ARKA";
        WriteFile("pojmovi3.txt", FileOf(terms));
        WriteFile("pojmovi4.txt", FileOf(terms));
        QVERIFY(QFile::setPermissions("pojmovi4.txt", QFile::ReadOwner));
        auto* list = control<QTableView>("associations");

        QTRY_COMPARE(list->model()->rowCount(), 2);
        const QModelIndex readable = list->model()->index(0, 0);
        QCOMPARE(shown(readable, 0), QString("3"));
        QCOMPARE(shown(readable, 1), QString("ELEKTROENERGETIČARKA"));
        QCOMPARE(shown(readable, 2), QString("KUĆA"));
        QCOMPARE(shown(readable, 5), QString("t20"));
        QVERIFY(!spanned(readable));
        const QModelIndex unreadable = list->model()->index(1, 0);
        QVERIFY(spanned(unreadable));
        QCOMPARE(shown(unreadable, 0),
                 QString("4    ne moze se procitati: samo za citanje: START je ne moze otvoriti"));
    }

    // The list follows the folder: files that appear, change, lose their write
    // permission or go; a file that the editor saves appears at once.
    void listFollowsTheFolder() {
        console_->Open();
        WriteFile("pojmovi2.txt", FileOf(Terms("dva ")));
        QTRY_COMPARE(listed(), QString("[2]"));
        WriteFile("pojmovi1.txt", FileOf(Terms("jedan ")));
        QTRY_COMPARE(listed(), QString("[1] [2]"));

        QByteArrayList changed = Terms("dva ");
        changed[20] = "NOVO";
        WriteFile("pojmovi2.txt", FileOf(changed));
        QTRY_COMPARE(console_->Associations().back().content.terms[20], QString("NOVO"));
        QVERIFY(QFile::setPermissions("pojmovi2.txt", QFile::ReadOwner));
        QTRY_COMPARE(listed(), QString("[1] [2]!"));
        auto* list = control<QTableView>("associations");
        list->setCurrentIndex(rowOf("2"));
        QVERIFY(QFile::remove("pojmovi1.txt"));
        QTRY_COMPARE(listed(), QString("[2]!"));
        QCOMPARE(list->currentIndex(), rowOf("2")); // the quiz master's place stays
        // Writable again, the row shows its terms again in the usual colour.
        QVERIFY(QFile::setPermissions("pojmovi2.txt", QFile::ReadOwner | QFile::WriteOwner));
        QTRY_COMPARE(listed(), QString("[2]"));
        QCOMPARE(shown(rowOf("2"), 0), QString("2"));
        QCOMPARE(shown(rowOf("2"), 1), QString("NOVO"));
        QVERIFY(!spanned(rowOf("2")));
        QCOMPARE(shown(rowOf("2"), 0, Qt::ForegroundRole),
                 shown(rowOf("2"), 1, Qt::ForegroundRole));
        QCOMPARE(list->currentIndex(), rowOf("2"));

        // The editor's way of saving: a new file put in place of the old one.
        auto writer = store::AssociationWriter::Create("pojmovi12.txt");
        QVERIFY(writer);
        store::RecordBuffer record{};
        for (int k = 1; k <= 21; ++k) {
            store::PutTerm(record, "sacuvano " + std::to_string(k));
            QVERIFY(writer->WriteRecord(record));
        }
        QVERIFY(writer->Commit());
        QTRY_COMPARE(listed(), QString("[2] [12]"));
    }

    // Choosing an association in the list (Enter, or a double click) does what F6
    // answered with its number and "Potvrdi" does, during a game too.
    void choosingIsF6_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("3") << "3" << false;
        QTest::newRow("3, double click") << "3" << true;
        QTest::newRow("007") << "007" << false;
        QTest::newRow("empty number") << "" << false;
        QTest::newRow("č") << "č" << false;
        QTest::newRow("read-only file") << "4" << false;
    }

    void choosingIsF6() {
        QFETCH(QString, number);
        QFETCH(bool, doubleClick);
        for (const char* name :
             {"pojmovi3.txt", "pojmovi007.txt", "pojmovi.txt", "pojmovič.txt", "pojmovi4.txt"})
            WriteFile(QString::fromUtf8(name), FileOf(Terms(name)));
        QVERIFY(QFile::setPermissions("pojmovi4.txt", QFile::ReadOwner));
        console_->Open();
        // What the board is left with, its countdown and the dialog's box included.
        const auto state = [] {
            return QStringList{QString::fromStdString(Form1->Edit1->Text()),
                               ToQString(Form4->Edit1->Text()),
                               board(),
                               lockState(),
                               QString::number(Form1->SpeedButton1->Enabled()),
                               QString::number(Form1->Timer1->Enabled()),
                               QString::number(TimeLeft),
                               QString::number(Form1->ProgressBar1->Max()),
                               QString::number(Form1->ProgressBar1->Position())};
        };
        const QStringList moves = {"A1", "red:B", "tick"};

        startGame();
        for (const QString& move : moves)
            playOnConsole(move);
        WhenModalOpens([number](QWidget*) {
            auto* line = static_cast<QLineEdit*>(Form4->Edit1->Widget());
            line->selectAll();
            QTest::keyClick(line, Qt::Key_Backspace);
            TypeText(line, number);
            Form4->Button1->Click();
        });
        Word f6 = vkF6;
        Form1->FormKeyDown(Form1, f6, 0);
        const QStringList byF6 = state();
        QCOMPARE(byF6[1], number);

        startGame();
        for (const QString& move : moves)
            playOnConsole(move);
        auto* list = control<QTableView>("associations");
        QTRY_VERIFY(rowOf(number).isValid());
        if (doubleClick) {
            QTRY_VERIFY(list->visualRect(rowOf(number)).isValid());
            const QRect row = list->visualRect(rowOf(number));
            // A double click is a click and a second press: the first chooses nothing.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
            QCOMPARE(Form1->Edit1->Text(), std::string("pojmovi1.txt"));
            agreeToBreakOff();
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
        } else {
            list->setCurrentIndex(rowOf(number));
            agreeToBreakOff();
            QTest::keyClick(list, Qt::Key_Return);
        }
        QCOMPARE(state(), byF6);
        QVERIFY(text("chosen").contains("pojmovi" + number + ".txt"));
    }

    // The time left as m:ss at every tick, and the state of the game.
    void timeLeft_data() {
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("phase");
        QTest::newRow("300 s") << 300 << 0 << "5:00"
                               << "Igra traje";
        QTest::newRow("61 s") << 300 << 239 << "1:01"
                              << "Igra traje";
        QTest::newRow("60 s") << 300 << 240 << "1:00"
                              << "Igra traje";
        QTest::newRow("0 s") << 300 << 300 << "0:00"
                             << "Vreme je isteklo";
        QTest::newRow("below zero") << 0 << 1 << "0:00"
                                    << "Vreme je isteklo";
    }

    void timeLeft() {
        QFETCH(int, duration);
        QFETCH(int, ticks);
        QFETCH(QString, shown);
        QFETCH(QString, phase);
        QCOMPARE(text("phase"), QString("Ceka se START"));
        GameDuration = duration;
        startGame();

        for (int i = 0; i < ticks; ++i) {
            tick();
            if (text("time") != console::MinutesSeconds(TimeLeft))
                QFAIL(qPrintable("at " + QString::number(TimeLeft) + " s: " + text("time")));
        }

        QCOMPARE(text("time"), shown);
        QCOMPARE(text("phase"), phase);
    }

    // The score of the evening over several games, each started with START and the
    // next one after choosing the association again; "F6" breaks a game off.
    void eveningCountsEndedGames_data() {
        QTest::addColumn<QString>("games");
        QTest::addColumn<QString>("expected"); // played, finals blue/red, columns blue/red
        QTest::newRow("won by blue") << "blue:A red:B blue:final"
                                     << "1 1 0 3 1";
        QTest::newRow("time-out") << "red:C timeout"
                                  << "1 0 0 0 1";
        QTest::newRow("final after the time-out") << "timeout red:final"
                                                  << "1 0 1 0 4";
        QTest::newRow("second final award") << "blue:final red:final"
                                            << "1 0 1 4 0";
        QTest::newRow("column award after the end") << "blue:final red:C"
                                                    << "1 1 0 3 1";
        QTest::newRow("broken off") << "blue:A F6"
                                    << "0 0 0 0 0";
        QTest::newRow("START again starts over") << "blue:A START red:final"
                                                 << "1 0 1 0 4";
        QTest::newRow("three games") << "blue:A blue:final / red:B timeout / red:final"
                                     << "3 1 1 4 5";
    }

    void eveningCountsEndedGames() {
        QFETCH(QString, games);
        QFETCH(QString, expected);
        bool first = true;
        for (const QString& game : games.split(" / ")) {
            if (!first)
                chooseInList("1");
            first = false;
            startGame();
            for (const QString& move : game.split(' '))
                playOnConsole(move);
        }
        const auto& score = console_->Evening();
        const QString counted = QString("%1 %2 %3 %4 %5")
                                    .arg(score.GamesPlayed())
                                    .arg(score.FinalsWon(Team::Blue))
                                    .arg(score.FinalsWon(Team::Red))
                                    .arg(score.ColumnsWon(Team::Blue))
                                    .arg(score.ColumnsWon(Team::Red));
        QCOMPARE(counted, expected);
        QVERIFY(text("score:evening").contains("Odigrano igara: <b>" + counted.section(' ', 0, 0)));
    }

    // A console not opened yet counts the evening's games all the same, and shows
    // them when F9 opens it.
    void eveningBeforeOpening() {
        replaceWithUnopenedConsole();
        WriteFile("pojmovi1.txt", FileOf(Terms("pojam ")));
        start("pojmovi1.txt");
        for (const char* move : {"blue:A", "red:B", "blue:final"})
            ClickOnBoard(PanelOfMove(move));

        const auto& score = console_->Evening();
        QCOMPARE(score.GamesPlayed(), 1);
        QCOMPARE(score.FinalsWon(Team::Blue), 1);
        QCOMPARE(score.ColumnsWon(Team::Blue), 3);
        QCOMPARE(score.ColumnsWon(Team::Red), 1);
        QTest::keyClick(Form1->Widget(), Qt::Key_F9);
        QVERIFY(console_->isVisible());
        QVERIFY(text("score:evening").contains("Odigrano igara: <b>1<"));
        QCOMPARE(text("phase"), QString("Konacno resenje: plavi"));
    }

    // The current game's score, and the evening's count started again: the game on
    // the board is not counted again, the next one is.
    void scoreAndReset() {
        startGame();
        for (const char* move : {"blue:A", "red:B", "red:C"})
            playOnConsole(move);
        const auto& board = console_->Board();
        QCOMPARE(board.columnWinners,
                 (std::array<Team, 4>{Team::Blue, Team::Red, Team::Red, Team::None}));
        playOnConsole("blue:final");
        QCOMPARE(board.finalWinner, Team::Blue);
        QCOMPARE(text("phase"), QString("Konacno resenje: plavi"));
        QCOMPARE(console_->Evening().GamesPlayed(), 1);

        // "Nuliraj vece" asks first, with "Ne" focused: Enter keeps the score, "Da" zeroes it.
        QString focused;
        WhenModalOpens([&focused](QWidget* window) {
            QWidget* focus = window->focusWidget();
            focused = focus ? focus->property("text").toString() : QString();
            QTest::keyClick(focus ? focus : window, Qt::Key_Return);
        });
        clickConsole("reset evening");
        QCOMPARE(focused, QString("Ne"));
        QCOMPARE(console_->Evening().GamesPlayed(), 1);
        answerResetEvening("Da, nuliraj");
        clickConsole("reset evening");
        QCOMPARE(console_->Evening().GamesPlayed(), 0);
        playOnConsole("red:D");
        QCOMPARE(console_->Evening().ColumnsWon(Team::Red), 0);

        chooseInList("1");
        startGame();
        playOnConsole("red:final");
        QCOMPARE(console_->Evening().GamesPlayed(), 1);
        QCOMPARE(console_->Evening().FinalsWon(Team::Red), 1);
        QCOMPARE(console_->Evening().FinalsWon(Team::Blue), 0);
    }

    // In the console whatever would break off a running game asks first: "Ne" leaves the
    // game running as it was, "Da" lets the command run (the board's own keys never ask).
    void breakingOffAsksFirst_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("yes");
        for (const char* action :
             {"F1", "F6", "F7", "F8", "Esc", "list", "START", "F5", "duration"}) {
            QTest::addRow("%s, no", action) << QString(action) << false;
            QTest::addRow("%s, yes", action) << QString(action) << true;
        }
    }
    void breakingOffAsksFirst() {
        QFETCH(QString, action);
        QFETCH(bool, yes);
        console_->Open();
        startGame();
        playOnConsole("A1");
        playOnConsole("tick");
        const QString before = board();
        bool asked = false;
        WhenModalOpens([&](QWidget* window) {
            auto* ask = qobject_cast<QMessageBox*>(window);
            asked = ask && ask->objectName() == "break off";
            QVERIFY(asked);
            for (QAbstractButton* button : ask->buttons()) {
                if (button->text() == (yes ? "Da, prekini" : "Ne"))
                    button->click();
            }
            // The window the command opens next is closed at once.
            if (yes && action != "list" && action != "START" && action != "F5")
                WhenModalOpens([](QWidget* next) { next->close(); });
        });
        static const QHash<QString, Qt::Key> keys = {{"F1", Qt::Key_F1},      {"F6", Qt::Key_F6},
                                                     {"F7", Qt::Key_F7},      {"F8", Qt::Key_F8},
                                                     {"Esc", Qt::Key_Escape}, {"F5", Qt::Key_F5}};
        if (keys.contains(action)) {
            QTest::keyClick(console_.get(), keys[action]);
        } else if (action == "list") {
            auto* list = control<QTableView>("associations");
            QTRY_VERIFY(rowOf("1").isValid());
            list->setCurrentIndex(rowOf("1"));
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            clickConsole(action == "START" ? "start" : "set duration");
        }
        QVERIFY(asked);
        if (yes) {
            QVERIFY(board() != before || TimeLeft == GameDuration);
        } else {
            QCOMPARE(board(), before);
            QVERIFY(Form1->Timer1->Enabled());
            QCOMPARE(TimeLeft, 299);
        }
    }

    // Two keys typed in the console play a move through the board's own controls: a
    // clue by its name, an award by team (P blue, C red) and column or K; a key that
    // makes no move with the one before starts a new move.
    void typedMoves_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("clues") << "a1c4D1"
                               << "o... .... o... ...o .... .";
        QTest::newRow("blue column") << "PA"
                                     << "bbbb .... .... .... b... .";
        QTest::newRow("red column C") << "cc"
                                      << ".... .... RRRR .... ..R. .";
        QTest::newRow("red final") << "ck"
                                   << "RRRR RRRR RRRR RRRR RRRR R";
        QTest::newRow("blue final") << "pk"
                                    << "bbbb bbbb bbbb bbbb bbbb b";
        QTest::newRow("a wrong pair starts anew") << "a9b2pX5a3"
                                                  << "..o. .o.. .... .... .... .";
        QTest::newRow("no clue 5") << "a5"
                                   << ".... .... .... .... .... .";
    }
    void typedMoves() {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        console_->Open();
        startGame();
        for (const QChar key : typed)
            QTest::keyClick(console_.get(), key.toLatin1());
        QCOMPARE(board(), expected);
    }

    // Digits typed before any letter, then Enter, choose that association as F6 would.
    void typedNumberChooses() {
        console_->Open();
        QTest::keyClicks(console_.get(), "12");
        QTest::keyClick(console_.get(), Qt::Key_Return);
        QCOMPARE(Form1->Edit1->Text(), std::string("pojmovi12.txt"));
        QVERIFY(Form1->SpeedButton1->Enabled());
    }

    // Typed moves obey the board's lock, as clicks do.
    void typedMovesObeyTheLock() {
        console_->Open();
        for (const char* key : {"a", "1", "p", "a"})
            QTest::keyClicks(console_.get(), key);
        QCOMPARE(board(), QString(".... .... .... .... .... ."));
    }

    // The duration in force shows, 300 s until F7 confirms another.
    void durationInForce() {
        console_->Open();
        QCOMPARE(text("duration"), QString("Trajanje igre: 300 s"));
        WhenModalOpens([](QWidget*) {
            auto* line = static_cast<QLineEdit*>(Form3->Edit1->Widget());
            line->selectAll();
            QTest::keyClick(line, Qt::Key_Backspace);
            TypeText(line, "60");
            Form3->Button1->Click();
        });
        clickConsole("set duration");
        QCOMPARE(GameDuration, 60);
        QCOMPARE(text("duration"), QString("Trajanje igre: 60 s"));
    }

    // The chosen association's row is bold, and only its row.
    void chosenRowInBold() {
        for (const char* number : {"1", "2"})
            WriteFile(QString("pojmovi%1.txt").arg(number), FileOf(Terms("pojam ")));
        console_->Open();
        QTRY_VERIFY(rowOf("1").isValid() && rowOf("2").isValid());
        for (const char* number : {"1", "2"}) {
            ChooseAssociation(number);
            for (int column : {0, 1}) {
                QVERIFY(shown(rowOf(number), column, Qt::FontRole).value<QFont>().bold());
                QVERIFY(!shown(rowOf(number == QString("1") ? "2" : "1"), column, Qt::FontRole)
                             .value<QFont>()
                             .bold());
            }
        }
    }

    // While the board is locked, each cell of the console has exactly the colour of its
    // cell on the board: unavailability shows in the letters, never in the colour.
    void lockedCellsKeepTheBoardsColour() {
        QCOMPARE(lockState(), QString("locked"));
        console_->Open();
        for (int n = 1; n <= 21; ++n) {
            auto* cell = control<CellWidget>(controlOfPanel(n));
            const QImage drawn = cell->grab().toImage();
            // A point clear of the frame, the tag and the term: the bottom right corner.
            const QRgb consoleColour = drawn.pixel(drawn.width() - 8, drawn.height() - 5);
            const QImage board = BoardPanel(n)->Widget()->grab().toImage();
            const QRgb boardColour = board.pixel(board.width() - 8, 5);
            QCOMPARE(QColor(consoleColour), QColor(boardColour));
        }
    }

    // A cell the audience cannot see yet has a frame of dashes two pixels wide along
    // every side; an opened one a solid line one pixel wide.
    void unopenedCellsHaveADashedFrame() {
        CellWidget cell;
        cell.resize(200, 40);
        const QColor silver(192, 192, 192);
        const QColor frame(64, 64, 64);
        const auto sides = [&cell](int inset) {
            const QImage drawn = cell.grab().toImage();
            const int right = drawn.width() - 1 - inset, bottom = drawn.height() - 1 - inset;
            QList<QList<QColor>> lines(4);
            for (int x = 0; x < drawn.width(); ++x) {
                lines[0] << QColor(drawn.pixel(x, inset));
                lines[1] << QColor(drawn.pixel(x, bottom));
            }
            for (int y = 0; y < drawn.height(); ++y) {
                lines[2] << QColor(drawn.pixel(inset, y));
                lines[3] << QColor(drawn.pixel(right, y));
            }
            return lines;
        };
        cell.SetState({.tag = "", .term = "", .background = silver, .text = Qt::black});
        for (int inset : {0, 1}) {
            for (const QList<QColor>& line : sides(inset)) {
                QVERIFY(line.count(frame) > line.size() / 2);
                QVERIFY(line.count(silver) > line.size() / 5);
                QCOMPARE(line.count(frame) + line.count(silver), line.size());
            }
        }
        cell.SetState(
            {.tag = "", .term = "", .background = silver, .text = Qt::black, .unopened = false});
        for (const QList<QColor>& line : sides(0))
            QVERIFY(!line.contains(silver));
        for (const QList<QColor>& line : sides(1))
            QVERIFY(!line.contains(frame));
    }

    // Files made and removed in a tight loop while the program runs, by another
    // program as it were: nothing ends the program, and the list ends as the folder is.
    void folderChurn_data() {
        QTest::addColumn<bool>("opened");
        QTest::newRow("console never opened") << false;
        QTest::newRow("console open") << true;
    }
    void folderChurn() {
        QFETCH(bool, opened);
        if (opened)
            console_->Open();
        else
            replaceWithUnopenedConsole();
        const QByteArray bytes = FileOf(Terms("pojam "));
        std::atomic<bool> done = false;
        std::thread churn([&] {
            for (int i = 0; i < 3000; ++i) {
                const std::string name = "pojmovi" + std::to_string(i % 40) + ".txt";
                if (i % 3 == 2) {
                    std::remove(name.c_str());
                } else {
                    std::ofstream file(name, std::ios::binary | std::ios::trunc);
                    file.write(bytes.constData(), bytes.size());
                }
            }
            done = true;
        });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        churn.join();
        console_->Open();

        QStringList numbers = QDir().entryList({"pojmovi*.txt"}, QDir::Files);
        for (QString& name : numbers)
            name = name.mid(7, name.size() - 11);
        std::sort(numbers.begin(), numbers.end(),
                  [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        QString expected;
        for (const QString& number : numbers)
            expected += (expected.isEmpty() ? "[" : " [") + number + "]";
        QVERIFY(!expected.isEmpty());
        QTRY_COMPARE(listed(), expected);
    }

    // The console's cells and team squares lie as the board's: A1 above A2, columns A and C
    // left of the final cell, B and D right, each column's squares beside its cell, blue
    // outside red.
    void laidOutAsTheBoard() {
        console_->Open();
        QTRY_VERIFY(console_->isVisible());
        const auto placeOf = [this](int n) {
            const QWidget* widget = control<QWidget>(controlOfPanel(n));
            return QRect(widget->mapTo(console_.get(), QPoint(0, 0)), widget->size());
        };
        QCOMPARE(CellsPlacedUnlikeTheBoard(placeOf), QString());
        QCOMPARE(SquaresPlacedUnlikeTheBoard(placeOf), QString());
    }

    // A cell narrower than its term draws the term smaller, whole: no letter of it touches
    // the cell's sides.
    void narrowCellShrinksItsTerm() {
        CellWidget cell;
        cell.setFont(console::PixelFont(console::CellPixels));
        watch::CellState state;
        state.term = QString::fromUtf16(console::WidestTerm);
        state.background = Qt::white;
        state.text = Qt::black;
        state.unopened = false;
        cell.SetState(state);
        cell.resize(cell.minimumSizeHint());
        const QImage drawn = cell.grab().toImage();
        for (int y = 3; y < drawn.height() - 3; ++y) {
            for (int x : {2, 3, drawn.width() - 4, drawn.width() - 3})
                QCOMPARE(QColor(drawn.pixel(x, y)), QColor(Qt::white));
        }
        int inked = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 4; x < drawn.width() - 4; ++x)
                inked += QColor(drawn.pixel(x, y)).lightness() < 100;
        }
        QVERIFY(inked > 50);
    }

    // No cell cuts a term of twenty wide letters, at the console's own size (the offscreen
    // screen is smaller; on a small screen the cells narrow and the term shrinks).
    void longestTermFits() {
        console_->Open();
        QTRY_VERIFY(console_->isVisible());
        console_->resize(1240, 900);
        QTRY_COMPARE(console_->size(), QSize(1240, 900));
        for (int n = 1; n <= 21; ++n) {
            auto* cell = control<CellWidget>(controlOfPanel(n));
            QFont bold = cell->font();
            bold.setBold(true);
            QVERIFY2(QFontMetrics(bold).horizontalAdvance(QString::fromUtf16(console::WidestTerm)) <
                         cell->width(),
                     qPrintable(controlOfPanel(n)));
        }
    }
};

WIDGET_TEST_MAIN(ConsoleTests)
#include "tst_console.moc"
