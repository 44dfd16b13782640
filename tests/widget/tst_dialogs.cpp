// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The duration and association choice dialogs, the exit confirmation and the help
// window, each shown modally as the board shows it and worked as a user would.

#include "Fixture.h"

#include "board/GameState.h"
#include "board/Unit1.h"
#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit6.h"
#include "dialogs/prekid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// Tests each dialog by showing it modally through showModallyAnd, which hooks WhenModalOpens so
// that, once the form is open, it is activated, waited on until it is the active window, and then
// handed an action that must close it so that ShowModal returns. The Dialog values pick the form
// through dialog(), and pick its edit box and confirm button through editOf and confirmButtonOf.
// Values are captured by reference inside the action and checked only after the modal showing
// returns. init starts a fresh program before every test and waits for the board's first paint.
enum Dialog { Duration, Choice, Confirmation, Help };

// Maps a Dialog value to its form; any value past Confirmation, Help included, falls through to
// Form6.
TForm* dialog(int which) {
    switch (which) {
    case Duration:
        return Form3;
    case Choice:
        return Form4;
    case Confirmation:
        return Form5;
    default:
        return Form6;
    }
}

// Only Duration gives Form3's box; every other value, Confirmation and Help included, gives
// Form4's, so callers use it only for Duration and Choice.
TEdit* editOf(int which) {
    return which == Duration ? Form3->Edit1 : Form4->Edit1;
}

// Same split as editOf: anything but Duration gives Form4's button.
TButton* confirmButtonOf(int which) {
    return which == Duration ? Form3->Button1 : Form4->Button1;
}

// Shows the form modally, as the board does, and runs the action once it is open
// and has the keyboard, which the offscreen platform does not always hand to a new
// window by itself. The action must leave the form closed, or the showing never
// returns.
void showModallyAnd(TForm* form, std::function<void()> action) {
    // The callback ignores the window it is passed and uses the captured form; a failed wait only
    // warns, so the action still runs and a later focus check is what fails.
    WhenModalOpens([form, action](QWidget*) {
        form->Widget()->activateWindow();
        // qWaitFor processes events while it polls, up to its default timeout.
        if (!QTest::qWaitFor([form] { return QApplication::activeWindow() == form->Widget(); }))
            qWarning("%s never became the active window", form->Name().c_str());
        // The action runs inside the modal event loop; if it leaves the form open, ShowModal below
        // never returns.
        action();
    });
    // Blocks until the action has closed the form.
    form->ShowModal();
}

// Replaces the edit box's text by typing, as a user who selects all first.
void retype(TEdit* edit, const QString& text) {
    // Assumes the edit box's widget is a QLineEdit.
    auto* line = static_cast<QLineEdit*>(edit->Widget());
    // Clearing with selectAll and Backspace goes through key events, so the box's own key handling
    // and length limit apply just as to the typed text; an empty text only clears.
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, text);
}

TForm* formNamed(const QString& name) {
    // Only Form2 to Form6 are searched, so asking for Form1 ends the run.
    for (TForm* form : std::initializer_list<TForm*>{Form2, Form3, Form4, Form5, Form6}) {
        if (QString::fromStdString(form->Name()) == name)
            return form;
    }
    // qFatal aborts the whole test run, so nothing is returned after it.
    qFatal("no form %s", qPrintable(name));
}

// Where a key typed now goes: the focused control of the window, or the window.
QWidget* keyTarget(TForm* form) {
    QWidget* focus = QApplication::focusWidget();
    // A focused widget in another window, such as the board, is ignored, so a key never leaks out
    // of the dialog.
    return focus && focus->window() == form->Widget() ? focus : form->Widget();
}

} // namespace

class DialogTests : public QObject {
    Q_OBJECT

private slots:
    // The board's first paint changes its frame, which shows it anew and would take
    // the keyboard from a dialog opened before that.
    void init() {
        FreshProgram();
        // The frameless flag clears once the board has painted and shown itself anew, so no later
        // dialog loses the keyboard to it.
        QTRY_VERIFY(!(Form1->Widget()->windowFlags() & Qt::FramelessWindowHint));
    }

    // The letters row checks that the choice box keeps non-digits, and the emptied row checks that
    // an empty text comes back empty.
    void handsBackItsText_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("withButton");
        QTest::addColumn<QString>("firstOffer");
        QTest::addColumn<QString>("typed");
        QTest::newRow("duration, Potvrdi") << int(Duration) << true << "180"
                                           << "60";
        QTest::newRow("duration, close box") << int(Duration) << false << "180"
                                             << "60";
        QTest::newRow("choice, Potvrdi") << int(Choice) << true << "1"
                                         << "12";
        QTest::newRow("choice, letters, close box") << int(Choice) << false << "1"
                                                    << "ab";
        QTest::newRow("choice, emptied") << int(Choice) << true << "1"
                                         << "";
    }
    void handsBackItsText() {
        QFETCH(int, which);
        QFETCH(bool, withButton);
        QFETCH(QString, firstOffer);
        QFETCH(QString, typed);
        TForm* form = dialog(which);
        TEdit* edit = editOf(which);

        QString offered;
        // The first showing retypes and closes either with the button or with the close box; the
        // second only reads what the box offers, so typed text persists whichever way the form
        // closed, e.g. duration offers 180, 60 is typed, and the next showing offers 60.
        showModallyAnd(form, [&] {
            offered = QString::fromLatin1(edit->Text());
            retype(edit, typed);
            if (withButton)
                QTest::mouseClick(confirmButtonOf(which)->Widget(), Qt::LeftButton);
            else
                form->Close();
        });
        QCOMPARE(offered, firstOffer);
        QVERIFY(!form->Visible());
        QCOMPARE(QString::fromLatin1(edit->Text()), typed);

        showModallyAnd(form, [&] {
            offered = QString::fromLatin1(edit->Text());
            form->Close();
        });
        QCOMPARE(offered, typed);
        QCOMPARE(QString::fromLatin1(edit->Text()), typed);
    }

    // The duration box keeps at most three characters and does not filter them: 1234 becomes 123
    // and -9x7 becomes -9x, while the choice box keeps all 19 digits.
    void typingIntoTheBox_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("duration refuses a 4th character") << int(Duration) << "1234"
                                                          << "123";
        QTest::newRow("duration takes a sign and letters") << int(Duration) << "-9x7"
                                                           << "-9x";
        QTest::newRow("choice has no limit") << int(Choice) << "1234567890123456789"
                                             << "1234567890123456789";
    }
    void typingIntoTheBox() {
        QFETCH(int, which);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        TForm* form = dialog(which);
        TEdit* edit = editOf(which);
        showModallyAnd(form, [&] {
            retype(edit, typed);
            form->Close();
        });
        QCOMPARE(QString::fromLatin1(edit->Text()), kept);
    }

    void keysDoNotClose_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("key");
        QTest::newRow("duration, Enter") << int(Duration) << int(Qt::Key_Return);
        QTest::newRow("duration, keypad Enter") << int(Duration) << int(Qt::Key_Enter);
        QTest::newRow("duration, Esc") << int(Duration) << int(Qt::Key_Escape);
        QTest::newRow("choice, Enter") << int(Choice) << int(Qt::Key_Return);
        QTest::newRow("choice, Esc") << int(Choice) << int(Qt::Key_Escape);
        QTest::newRow("confirmation, Esc") << int(Confirmation) << int(Qt::Key_Escape);
        QTest::newRow("help, Esc") << int(Help) << int(Qt::Key_Escape);
    }
    void keysDoNotClose() {
        QFETCH(int, which);
        QFETCH(int, key);
        TForm* form = dialog(which);
        // The box is pre-checked so that an answer, NE clearing it, would show after the key.
        if (which == Confirmation)
            Form5->CheckBox1->SetChecked(true);
        bool editFocused = true;
        bool stillOpen = false;
        showModallyAnd(form, [&] {
            if (which == Duration || which == Choice) {
                // Focus is put on the edit box first so that Enter and Esc reach it rather than
                // the window.
                editOf(which)->SetFocus();
                editFocused = QApplication::focusWidget() == editOf(which)->Widget();
            }
            QTest::keyClick(keyTarget(form), Qt::Key(key));
            // Lets a close posted by the key take effect before Visible is read.
            QCoreApplication::processEvents();
            stillOpen = form->Visible();
            form->Close();
        });
        QVERIFY(editFocused);
        QVERIFY(stillOpen);
        if (which == Confirmation)
            QVERIFY(Form5->CheckBox1->Checked()); // nothing answered
    }

    void confirmationAnswers_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("checkedBefore");
        QTest::addColumn<bool>("checkedAfter");
        QTest::newRow("DA") << "DA" << false << true;
        QTest::newRow("NE") << "NE" << true << false;
        QTest::newRow("close box") << "close" << false << false;
        QTest::newRow("close box changes nothing") << "close" << true << true;
    }
    // DA checks the box and NE clears it; the close box leaves it as it was, tried from both
    // starting states.
    void confirmationAnswers() {
        QFETCH(QString, answer);
        QFETCH(bool, checkedBefore);
        QFETCH(bool, checkedAfter);
        Form5->CheckBox1->SetChecked(checkedBefore);
        showModallyAnd(Form5, [&] {
            if (answer == "DA")
                QTest::mouseClick(Form5->BitBtn1->Widget(), Qt::LeftButton);
            else if (answer == "NE")
                QTest::mouseClick(Form5->BitBtn2->Widget(), Qt::LeftButton);
            else
                Form5->Close();
        });
        QVERIFY(!Form5->Visible());
        QCOMPARE(Form5->CheckBox1->Checked(), checkedAfter);
    }

    // A dialog opens with the focus on its first control in tab order; an edit box that
    // takes it so has its whole text selected, so that typing replaces it.
    void opensOnItsFirstControl_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::newRow("choice") << "Form4"
                                << "Edit1";
        QTest::newRow("duration") << "Form3"
                                  << "Edit1";
        QTest::newRow("editor") << "Form2"
                                << "Edit1";
        QTest::newRow("confirmation") << "Form5"
                                      << "BitBtn2";
    }
    void opensOnItsFirstControl() {
        QFETCH(QString, form);
        QFETCH(QString, control);
        TForm* dialog = formNamed(form);
        // The cast yields null if the component is missing or not a TControl, and the QVERIFY
        // stops the test there.
        auto* expected = dynamic_cast<TControl*>(dialog->FindComponent(control.toStdString()));
        QVERIFY(expected);
        bool focused = false;
        QString selected, text;
        showModallyAnd(dialog, [&] {
            focused = expected->Focused();
            // For a control that is not a line edit, such as BitBtn2, selected and text stay empty
            // and compare equal.
            if (auto* line = qobject_cast<QLineEdit*>(expected->Widget())) {
                selected = line->selectedText();
                text = line->text();
            }
            dialog->Close();
        });
        QVERIFY(focused);
        QCOMPARE(selected, text);
    }

    // Shown again, a dialog has the focus where it was when it closed.
    void laterShowingKeepsItsFocus() {
        showModallyAnd(Form4, [] {
            // Tab moves focus from Edit1 to Button1; the second showing checks that it is still
            // there, Backtab returns to Edit1, and the third showing checks that the whole offer 1
            // is selected again.
            QTest::keyClick(keyTarget(Form4), Qt::Key_Tab);
            Form4->Close();
        });
        bool onButton = false;
        showModallyAnd(Form4, [&] {
            onButton = Form4->Button1->Focused();
            QTest::keyClick(keyTarget(Form4), Qt::Key_Backtab);
            Form4->Close();
        });
        QVERIFY(onButton);
        QString selected;
        showModallyAnd(Form4, [&] {
            selected = static_cast<QLineEdit*>(Form4->Edit1->Widget())->selectedText();
            Form4->Close();
        });
        QCOMPARE(selected, QString("1"));
    }

    // F6, the number typed, Tab and Enter choose that number; F7 the same for a duration.
    void typedAnswerReplacesTheOffer_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");
        QTest::newRow("F6 12") << int(vkF6) << "12";
        QTest::newRow("F7 60") << int(vkF7) << "60";
    }
    void typedAnswerReplacesTheOffer() {
        QFETCH(int, key);
        QFETCH(QString, typed);
        // F6 opens the choice dialog, and any other key here opens the duration dialog.
        TForm* dialog = key == vkF6 ? static_cast<TForm*>(Form4) : static_cast<TForm*>(Form3);
        // Unlike showModallyAnd, this hook is set up before the board's own key handler opens the
        // dialog.
        WhenModalOpens([dialog, typed](QWidget*) {
            dialog->Widget()->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), dialog->Widget());
            QTest::keyClicks(keyTarget(dialog), typed);
            QTest::keyClick(keyTarget(dialog), Qt::Key_Tab);
            QTest::keyClick(keyTarget(dialog), Qt::Key_Return);
            // Closes the form only if Enter did not, so that the showing always returns.
            if (dialog->Visible())
                dialog->Close();
        });
        // FormKeyDown takes the key by reference, hence the local Word.
        Word pressed = Word(key);
        Form1->FormKeyDown(Form1, pressed, 0);
        // F6 with 12 leads to Edit1 holding pojmovi12.txt, and F7 with 60 sets GameDuration to 60.
        if (key == vkF6)
            QCOMPARE(QString::fromStdString(Form1->Edit1->Text()), "pojmovi" + typed + ".txt");
        else
            QCOMPARE(GameDuration, typed.toInt());
    }

    // "NE" comes first in the tab order, so Enter at once answers "NE" although "DA"
    // is the default button.
    void confirmationStartsOnNe() {
        bool neFocused = false;
        bool closedByEnter = false;
        showModallyAnd(Form5, [&] {
            neFocused = Form5->BitBtn2->Focused();
            // Enter goes to the focused NE, so the box, fresh from init, stays unchecked.
            QTest::keyClick(keyTarget(Form5), Qt::Key_Return);
            closedByEnter = !Form5->Visible();
            if (!closedByEnter)
                Form5->Close();
        });
        QVERIFY(neFocused);
        QVERIFY(closedByEnter);
        QVERIFY(!Form5->CheckBox1->Checked());
    }

    void helpLines_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<QByteArray>("text");
        // One row per HelpLine; the expected caption is the line's text run through Utf8ToCp1250,
        // whose value() throws if that gives no result.
        for (const HelpLine& line : HelpLines) {
            const QString label = QStringLiteral("Label%1").arg(line.label);
            QTest::newRow(qPrintable(label))
                << label << line.left << line.top
                << QByteArray::fromStdString(Utf8ToCp1250(AsUtf8(line.text)).value());
        }
    }
    void helpLines() {
        QFETCH(QString, label);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(QByteArray, text);
        auto* line = dynamic_cast<TLabel*>(Form6->FindComponent(label.toStdString()));
        QVERIFY(line);
        // Captions are compared as raw bytes, not as decoded text.
        QCOMPARE(QByteArray::fromStdString(line->Caption()), text);
        QCOMPARE(line->Left(), left);
        QCOMPARE(line->Top(), top);
        // Every row also checks that the window's caption is Help.
        QCOMPARE(QByteArray::fromStdString(Form6->Caption()), QByteArray("Help"));
    }
};

WIDGET_TEST_MAIN(DialogTests)
#include "tst_dialogs.moc"
