// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board's shell: the window modes, activation and paint at start-up, the five
// keys and the three ways out, with the dialogs answered as a user would.

#include "Fixture.h"

#include "app/Startup.h"
#include "board/Cells.h"
#include "board/GameState.h"
#include "board/Unit1.h"
#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit6.h"
#include "dialogs/prekid.h"
#include "platform/Application.h"
#include "platform/QtBridge.h"
#include "platform/VirtualKeys.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <vector>

namespace {

// A game in its middle: opened and won cells, the board unlocked, the countdown
// running, the bar part-way down.
void playSomeOfAGame() {
    UnlockBoard();
    Form1->Panel1->SetCaption("ku\xE6"
                              "a");
    Form1->Panel1->SetColor(clBtnFace);
    Form1->Panel17->SetColor(clRed);
    Form1->Panel17->Font()->SetColor(clWhite);
    Form1->Panel22->SetCaption("120");
    Form1->ProgressBar1->SetPosition(120);
    Form1->Canvas()->Pen()->SetColor(clBlack);
    Form1->Canvas()->Brush()->SetColor(clBlack);
    Form1->Timer1->SetEnabled(true);
}

// Empty when every board cell is unopened, the countdown stopped and set to
// GameDuration, and no cell or team button takes clicks; else the first difference.
QString resetAndLocked() {
    for (const BoardCell& cell : BoardCells) {
        const TPanel* p = cell.Cell();
        if (p->Caption() != cell.placeholder || p->Color() != clSilver ||
            p->Font()->Color() != clBlack)
            return QString("%1 is not unopened").arg(p->Name().c_str());
    }
    if (!Form1->Panel22->Caption().empty())
        return "the countdown cell is not empty";
    for (int n = 1; n <= 32; ++n) {
        if (BoardPanel(n)->Enabled())
            return QString("Panel%1 takes clicks").arg(n);
    }
    if (Form1->Timer1->Enabled())
        return "the countdown runs";
    if (TimeLeft != GameDuration || Form1->ProgressBar1->Max() != GameDuration)
        return QString("TimeLeft %1 and progress maximum %2, not %3")
            .arg(TimeLeft)
            .arg(Form1->ProgressBar1->Max())
            .arg(GameDuration);
    return {};
}

bool canvasReset() {
    return Form1->Canvas()->Pen()->Color() == clActiveBorder &&
           Form1->Canvas()->Brush()->Color() == clActiveBorder;
}

// Replaces the edit box's text by typing, as a user who selects all first.
void retype(TEdit* edit, const QString& text) {
    auto* line = static_cast<QLineEdit*>(edit->Widget());
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, text);
}

// Where a key typed on the board goes: its focused control, or the window.
QWidget* boardKeyTarget() {
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == Form1->Widget() ? focus : Form1->Widget();
}

// What the next modal window was, and the countdown while it was open.
struct Opened {
    QWidget* window = nullptr;
    bool countdownRan = true;
};

// Answers the next modal window with the action when it is the expected form;
// any other window is closed unanswered, so that a wrong one cannot hang the test.
void answerNext(TForm* expected, Opened& opened, std::function<void()> action) {
    WhenModalOpens([expected, &opened, action](QWidget* window) {
        opened.window = window;
        opened.countdownRan = Form1->Timer1->Enabled();
        if (window == expected->Widget())
            action();
        else
            window->close();
    });
}

// Closes every modal window that opens while it lives, counting them; with typing
// on, it first types into the window as a user would.
class ModalGuard {
public:
    explicit ModalGuard(bool typing = false) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this, typing] {
            QWidget* window = QApplication::activeModalWidget();
            if (!window || !window->isVisible())
                return;
            opened.push_back(window);
            if (typing) {
                window->activateWindow();
                const bool active = QTest::qWaitFor(
                    [window] { return QApplication::activeWindow() == window; }, 1000);
                QWidget* focus = QApplication::focusWidget();
                QTest::keyClicks(active && focus && focus->window() == window ? focus : window,
                                 "12");
            }
            window->close();
        });
        timer_.start();
    }
    std::vector<QWidget*> opened;

private:
    QTimer timer_;
};

TForm* dialogFor(Word key) {
    switch (key) {
    case vkEscape:
        return Form5;
    case vkF1:
        return Form6;
    case vkF6:
        return Form4;
    case vkF7:
        return Form3;
    default:
        return Form2;
    }
}

enum ExitPath { EscKey, ExitButton, CloseQuery, CloseRequest };

// Runs one of the three ways out; the close request is the board's close box.
void takeExitPath(int path, bool* canClose) {
    switch (path) {
    case EscKey: {
        Word key = vkEscape;
        Form1->FormKeyDown(nullptr, key, 0);
        break;
    }
    case ExitButton:
        QTest::mouseClick(Form1->SpeedButton30->Widget(), Qt::LeftButton);
        break;
    case CloseQuery:
        Form1->FormCloseQuery(nullptr, *canClose);
        break;
    default:
        Form1->Close();
        break;
    }
}

} // namespace

class ShellTests : public QObject {
    Q_OBJECT

private slots:

    // Past its first paint the board has its windowed frame; from here on only the
    // tests move it.
    void init() {
        FreshProgram();
        QTRY_VERIFY(!(Form1->Widget()->windowFlags() & Qt::FramelessWindowHint));
    }

    // Each step is a handler called as the platform would call it, with what it must
    // do to a board in play: R resets and locks it, C only resets the canvas colours,
    // - leaves both alone. "focus" is the board's own activation, "activate" and
    // "deactivate" the program's, through the hooks that the board installed.
    void startUpOrder_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("firstPaint");
        QTest::addColumn<int>("appInactive");
        QTest::newRow("focus, activation, paints")
            << "focus:R activate:- paint:R paint:C" << 0 << 0;
        QTest::newRow("a paint before activation")
            << "paint:- focus:R paint:- activate:- paint:R paint:C" << 0 << 0;
        QTest::newRow("activation first") << "activate:- paint:R focus:R paint:C" << 0 << 0;
        QTest::newRow("deactivated before the paint")
            << "activate:- deactivate:- paint:- activate:- paint:R" << 0 << 0;
        QTest::newRow("deactivated after the first paint")
            << "activate:- paint:R deactivate:- paint:- activate:- paint:C" << 0 << 0;
        QTest::newRow("never activated") << "focus:R paint:- paint:-" << 1 << 1;
        QTest::newRow("deactivated at the end") << "activate:- paint:R deactivate:-" << 0 << 1;
    }
    void startUpOrder() {
        QFETCH(QString, steps);
        QFETCH(int, firstPaint);
        QFETCH(int, appInactive);
        FirstPaint = 1;
        AppInactive = 1;
        GameDuration = 45;
        for (const QString& step : steps.split(' ')) {
            const QString handler = step.section(':', 0, 0);
            const QString effect = step.section(':', 1);
            playSomeOfAGame();
            Form1->Timer1->SetEnabled(false);
            Form1->ProgressBar1->SetMax(180);
            Form1->Canvas()->Pen()->SetColor(clBlack);
            Form1->Canvas()->Brush()->SetColor(clBlack);
            if (handler == "focus")
                Form1->FormActivate(nullptr);
            else if (handler == "activate")
                Dispatch(Application->OnActivate, Application);
            else if (handler == "deactivate")
                Dispatch(Application->OnDeactivate, Application);
            else
                Form1->FormPaint(nullptr);
            const QString state = resetAndLocked();
            QVERIFY2(effect == "R" ? state.isEmpty() : !state.isEmpty(),
                     qPrintable(step + ": " + (state.isEmpty() ? "reset" : state)));
            // Other handlers may make the progress bar, and so the board, paint.
            if (handler == "paint")
                QVERIFY2(canvasReset() == (effect == "C"), qPrintable(step + ": canvas colours"));
        }
        QCOMPARE(FirstPaint, firstPaint);
        QCOMPARE(AppInactive, appInactive);
    }

    // The program is activated as its board appears, before the board's window reaches
    // the screen: the window comes up in the mode of the check box, and its first paint
    // already finds the program active.
    void boardAppearsActiveInItsWindowMode() {
        struct FirstShowing : QObject {
            explicit FirstShowing(QWidget* board) : board(board) {}
            QWidget* board;
            bool shown = false, painted = false;
            int inactiveAtShow = -1, inactiveAtPaint = -1;
            bool framelessAtShow = true;
            QSize sizeAtShow;
            bool eventFilter(QObject* object, QEvent* event) override {
                if (object != board)
                    return false;
                if (event->type() == QEvent::Show && !shown) {
                    shown = true;
                    inactiveAtShow = AppInactive;
                    framelessAtShow = board->windowFlags() & Qt::FramelessWindowHint;
                    sizeAtShow = board->size();
                } else if (event->type() == QEvent::Paint && !painted) {
                    painted = true;
                    inactiveAtPaint = AppInactive;
                }
                return false;
            }
        };
        Application->DestroyForms();
        RestoreInitialGameState();
        CreateForms();
        QVERIFY(Form1->Visible());
        QCOMPARE(AppInactive, 1); // its activation is still to be handled
        FirstShowing log(Form1->Widget());
        qApp->installEventFilter(&log);
        QTRY_VERIFY(log.painted);
        qApp->removeEventFilter(&log);
        QVERIFY(log.shown);
        QCOMPARE(log.inactiveAtShow, 0);
        QVERIFY(!log.framelessAtShow);
        QCOMPARE(log.sizeAtShow, QSize(1040, 766));
        QCOMPARE(log.inactiveAtPaint, 0);
        QCOMPARE(FirstPaint, 0);
    }

    // START keeps its state through F1 and F8; F6 and F7 enable it.
    void commandEndsTheGame_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<uint>("shift");
        QTest::addColumn<bool>("startBefore");
        QTest::addColumn<bool>("startAfter");
        QTest::newRow("F1 in a game") << int(vkF1) << 0u << true << true;
        QTest::newRow("F1 after a refused exit") << int(vkF1) << 0u << false << false;
        QTest::newRow("F8 in a game") << int(vkF8) << uint(ssShift) << true << true;
        QTest::newRow("F8 after a refused exit") << int(vkF8) << 0u << false << false;
        QTest::newRow("F6 after a refused exit") << int(vkF6) << uint(ssCtrl) << false << true;
        QTest::newRow("F7 after a refused exit") << int(vkF7) << uint(ssShift) << false << true;
    }
    void commandEndsTheGame() {
        QFETCH(int, key);
        QFETCH(uint, shift);
        QFETCH(bool, startBefore);
        QFETCH(bool, startAfter);
        playSomeOfAGame();
        Form1->SpeedButton1->SetEnabled(startBefore);
        TForm* dialog = dialogFor(Word(key));
        Opened opened;
        answerNext(dialog, opened, [dialog] { dialog->Close(); });
        Word pressed = Word(key);
        Form1->FormKeyDown(nullptr, pressed, shift);

        QCOMPARE(opened.window, dialog->Widget());
        QVERIFY(!opened.countdownRan);
        QCOMPARE(pressed, Word(key));
        const QString state = resetAndLocked();
        QVERIFY2(state.isEmpty(), qPrintable(state));
        QCOMPARE(Form1->SpeedButton1->Enabled(), startAfter);
        QCOMPARE(Form1->ProgressBar1->Position(), 120);
    }

    void otherKeysDoNothing_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("F2") << 113;
        QTest::newRow("F5") << 116;
        QTest::newRow("F9") << 120;
        QTest::newRow("Enter") << 13;
        QTest::newRow("A") << 65;
        QTest::newRow("no key") << 0;
    }
    void otherKeysDoNothing() {
        QFETCH(int, key);
        playSomeOfAGame();
        ModalGuard guard;
        Word pressed = Word(key);
        Form1->FormKeyDown(nullptr, pressed, ssCtrl);
        QVERIFY(guard.opened.empty());
        QVERIFY(Form1->Timer1->Enabled());
        QVERIFY(Form1->Panel1->Enabled());
        QCOMPARE(pressed, Word(key));
    }

    // The keys as typed on the board, whatever modifier is held. A key runs its
    // command once, also when the user typed in the window it opened.
    void realKeyPresses_data() {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl+F6") << int(Qt::Key_F6) << int(Qt::ControlModifier) << int(vkF6);
        QTest::newRow("Shift+F7") << int(Qt::Key_F7) << int(Qt::ShiftModifier) << int(vkF7);
        QTest::newRow("Alt+F8") << int(Qt::Key_F8) << int(Qt::AltModifier) << int(vkF8);
        QTest::newRow("Ctrl+Shift+F1")
            << int(Qt::Key_F1) << int(Qt::ControlModifier | Qt::ShiftModifier) << int(vkF1);
        QTest::newRow("Shift+Esc")
            << int(Qt::Key_Escape) << int(Qt::ShiftModifier) << int(vkEscape);
    }
    void realKeyPresses() {
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        QFETCH(int, key);
        playSomeOfAGame();
        ModalGuard guard(true);
        QTest::keyClick(boardKeyTarget(), Qt::Key(qtKey), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(guard.opened.size(), std::size_t(1));
        QCOMPARE(guard.opened.front(), dialogFor(Word(key))->Widget());
        const QString state = resetAndLocked();
        QVERIFY2(state.isEmpty(), qPrintable(state));
    }

    void chooseAssociation_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("3") << "3"
                           << "pojmovi3.txt";
        QTest::newRow("empty") << ""
                               << "pojmovi.txt";
        QTest::newRow("no number, kept as typed") << " a1 "
                                                  << "pojmovi a1 .txt";
        QTest::newRow("longer than the hidden box takes") << "1234567890123"
                                                          << "pojmovi1234567890123.txt";
    }
    void chooseAssociation() {
        QFETCH(QString, typed);
        QFETCH(QString, fileName);
        playSomeOfAGame();
        Form1->SpeedButton1->SetEnabled(false);
        Opened opened;
        answerNext(Form4, opened, [typed] {
            retype(Form4->Edit1, typed);
            QTest::mouseClick(Form4->Button1->Widget(), Qt::LeftButton);
        });
        Word key = vkF6;
        Form1->FormKeyDown(nullptr, key, 0);
        QCOMPARE(opened.window, Form4->Widget());
        QCOMPARE(QString::fromStdString(Form1->Edit1->Text()), fileName);
        const QString state = resetAndLocked();
        QVERIFY2(state.isEmpty(), qPrintable(state));
        QVERIFY(Form1->SpeedButton1->Enabled());
    }

    void chooseDuration_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("duration");
        QTest::newRow("leading blank") << " 60" << 60;
        QTest::newRow("hexadecimal") << "$3C" << 60;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("plus sign") << "+7" << 7;
    }
    void chooseDuration() {
        QFETCH(QString, typed);
        QFETCH(int, duration);
        playSomeOfAGame();
        Form1->SpeedButton1->SetEnabled(false);
        Opened opened;
        answerNext(Form3, opened, [typed] {
            retype(Form3->Edit1, typed);
            QTest::mouseClick(Form3->Button1->Widget(), Qt::LeftButton);
        });
        Word key = vkF7;
        Form1->FormKeyDown(nullptr, key, 0);
        QCOMPARE(opened.window, Form3->Widget());
        QCOMPARE(GameDuration, duration);
        QCOMPARE(Form1->ProgressBar1->Max(), duration);
        const QString state = resetAndLocked();
        QVERIFY2(state.isEmpty(), qPrintable(state));
        QVERIFY(Form1->SpeedButton1->Enabled());
    }

    // A refused duration is reported by the platform's error report and changes
    // nothing but the countdown, which the command stopped.
    void durationRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << "abc"
                                 << "'abc' is not a valid integer value.";
        QTest::newRow("empty") << ""
                               << "'' is not a valid integer value.";
        QTest::newRow("blank after the digits") << "6 "
                                                << "'6 ' is not a valid integer value.";
        QTest::newRow("negative") << "-5"
                                  << "Vreme trajanja igre ne moze biti negativno.";
    }
    void durationRefused() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        GameDuration = 45;
        Form1->ProgressBar1->SetMax(45);
        playSomeOfAGame();
        Form1->SpeedButton1->SetEnabled(false);
        QString shownText;
        QString shownTitle;
        int icon = -1;
        Opened opened;
        answerNext(Form3, opened, [&] {
            retype(Form3->Edit1, typed);
            WhenModalOpens([&](QWidget* box) {
                shownText = MessageBoxText(box);
                shownTitle = box->windowTitle();
                if (auto* messageBox = qobject_cast<QMessageBox*>(box))
                    icon = messageBox->icon();
                box->close();
            });
            QTest::mouseClick(Form3->Button1->Widget(), Qt::LeftButton);
        });
        // As the platform delivers the key, so that its error report shows the error.
        Word key = vkF7;
        Dispatch(Form1->OnKeyDown, Form1, key, TShiftState(0));

        QCOMPARE(opened.window, Form3->Widget());
        QCOMPARE(shownText, message);
        QCOMPARE(icon, int(QMessageBox::Critical));
        QCOMPARE(shownTitle, ToQString(Application->Title()));
        QCOMPARE(GameDuration, 45);
        QCOMPARE(Form1->ProgressBar1->Max(), 45);
        QCOMPARE(Form1->Panel1->Caption(), AnsiString("ku\xE6"
                                                      "a"));
        QCOMPARE(Form1->Panel17->Color(), clRed);
        QVERIFY(Form1->Panel1->Enabled());
        QVERIFY(!Form1->SpeedButton1->Enabled());
        QVERIFY(!Form1->Timer1->Enabled());
        QCOMPARE(QString::fromStdString(Form3->Edit1->Text()), typed);
    }

    // "NE", or closing the confirmation any other way, keeps the program running.
    void exitRefused_data() {
        QTest::addColumn<int>("path");
        QTest::addColumn<bool>("answerNe");
        QTest::newRow("Esc, NE") << int(EscKey) << true;
        QTest::newRow("Esc, close box") << int(EscKey) << false;
        QTest::newRow("exit button, NE") << int(ExitButton) << true;
        QTest::newRow("exit button, close box") << int(ExitButton) << false;
        QTest::newRow("close query, NE") << int(CloseQuery) << true;
        QTest::newRow("close query, close box") << int(CloseQuery) << false;
        QTest::newRow("board's close box, NE") << int(CloseRequest) << true;
        QTest::newRow("board's close box, close box") << int(CloseRequest) << false;
    }
    void exitRefused() {
        QFETCH(int, path);
        QFETCH(bool, answerNe);
        playSomeOfAGame();
        Opened opened;
        answerNext(Form5, opened, [answerNe] {
            if (answerNe)
                QTest::mouseClick(Form5->BitBtn2->Widget(), Qt::LeftButton);
            else
                Form5->Close();
        });
        bool canClose = true;
        takeExitPath(path, &canClose);

        QCOMPARE(opened.window, Form5->Widget());
        QVERIFY(!opened.countdownRan);
        QVERIFY(Form1->Visible());
        if (path == CloseQuery)
            QVERIFY(!canClose);
        const QString state = resetAndLocked();
        QVERIFY2(state.isEmpty(), qPrintable(state));
        QCOMPARE(Form1->ProgressBar1->Position(), 0);
        QVERIFY(!Form1->SpeedButton1->Enabled());
        QVERIFY(canvasReset());
        QVERIFY(!Form5->CheckBox1->Checked());
    }

    // "DA" ends the program's message loop as soon as the handler returns: nothing of
    // the refusal's steps runs, no window is drawn again, and the program returns from
    // its message loop (its entry point then returns 0).
    void exitAccepted_data() {
        QTest::addColumn<int>("path");
        QTest::newRow("Esc") << int(EscKey);
        QTest::newRow("exit button") << int(ExitButton);
        QTest::newRow("board's close box") << int(CloseRequest);
    }
    void exitAccepted() {
        QFETCH(int, path);
        playSomeOfAGame();
        QCoreApplication::processEvents();
        WhenModalOpens([](QWidget* window) {
            if (window == Form5->Widget())
                QTest::mouseClick(Form5->BitBtn1->Widget(), Qt::LeftButton);
            else
                window->close();
        });
        EventCounter paints(QEvent::Paint);
        bool answered = false;
        QTimer::singleShot(0, [&] {
            bool canClose = true;
            takeExitPath(path, &canClose);
            answered = true;
            Form1->Widget()->installEventFilter(&paints);
            Form1->Widget()->update();
        });
        bool stuck = false;
        QTimer::singleShot(30000, [&stuck] {
            stuck = true;
            QCoreApplication::exit(1);
        });
        Application->Run();

        QVERIFY2(!stuck, "the program still runs after DA");
        QVERIFY(answered);
        QVERIFY(Form5->CheckBox1->Checked());
        QVERIFY(!resetAndLocked().isEmpty()); // the refusal's steps did not run
        QVERIFY(Form1->SpeedButton1->Enabled());
        QCOMPARE(Form1->ProgressBar1->Position(), 120);
        QCOMPARE(paints.count, 0);
    }

    // Checked is windowed mode, at its fixed place and size; unchecked fills the screen.
    void windowModeSwitch() {
        Form1->Widget()->setGeometry(200, 150, 600, 400);
        QWidget* box = Form1->CheckBox2->Widget();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QVERIFY(!Form1->CheckBox2->Checked());
        QCOMPARE(Form1->BorderStyle(), bsNone);
        QCOMPARE(Form1->WindowState(), wsMaximized);
        QTRY_VERIFY(Form1->Widget()->isFullScreen());

        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QVERIFY(Form1->CheckBox2->Checked());
        QCOMPARE(Form1->BorderStyle(), bsSizeable);
        QCOMPARE(Form1->WindowState(), wsNormal);
        QTRY_VERIFY(!Form1->Widget()->isFullScreen());
        QTRY_COMPARE(Form1->ClientWidth(), 1040);
        QTRY_COMPARE(Form1->ClientHeight(), 766);
        QTRY_COMPARE(Form1->Left(), 70);
        QTRY_COMPARE(Form1->Top(), 20);
    }

    // A paint puts back the frame and state but leaves place and size alone; the
    // program's activation puts back all of windowed mode.
    void paintAndActivationReapplyTheMode() {
        FirstPaint = 0;
        AppInactive = 0;
        // The user resizes the window; until the window manager has placed it as the
        // program asked, the layer asks again, so the user tries once more.
        QTRY_VERIFY([] {
            Form1->Widget()->setGeometry(200, 150, 600, 400);
            QTest::qWait(30);
            return Form1->ClientWidth() == 600 && Form1->ClientHeight() == 400;
        }());
        Form1->FormPaint(nullptr);
        QCOMPARE(Form1->BorderStyle(), bsSizeable);
        QCOMPARE(Form1->WindowState(), wsNormal);
        QCOMPARE(Form1->ClientWidth(), 600);
        QCOMPARE(Form1->ClientHeight(), 400);

        Dispatch(Application->OnDeactivate, Application);
        Dispatch(Application->OnActivate, Application);
        QCOMPARE(Form1->ClientWidth(), 1040);
        QCOMPARE(Form1->ClientHeight(), 766);
        QCOMPARE(Form1->Left(), 70);
        QCOMPARE(Form1->Top(), 20);

        Form1->CheckBox2->SetChecked(false);
        Form1->FormPaint(nullptr);
        QCOMPARE(Form1->BorderStyle(), bsNone);
        QCOMPARE(Form1->WindowState(), wsMaximized);
    }
};

WIDGET_TEST_MAIN(ShellTests)
#include "tst_shell.moc"
