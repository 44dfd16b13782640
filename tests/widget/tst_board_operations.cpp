// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board operations: ResetBoard, LockBoard, UnlockBoard and ResetCanvasColours,
// and what clicks on a locked or unlocked board reach.

#include "Fixture.h"

#include "board/GameState.h"
#include "board/Unit1.h"
#include "dialogs/prekid.h"
#include "platform/Application.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <string>

namespace {

const char* const placeholders[21] = {"A1", "A2", "A3", "A4", "B1", "B2", "B3",
                                      "B4", "C4", "C3", "C2", "C1", "D4", "D3",
                                      "D2", "D1", "A",  "B",  "C",  "D",  ""};

void click(TControl* control) {
    QTest::mouseClick(control->Widget(), Qt::LeftButton);
}

// Everything a click or a board operation could change on Panel1 to Panel53.
QStringList panelStates() {
    QStringList states;
    for (int n = 1; n <= 53; ++n) {
        const TPanel* p = BoardPanel(n);
        states << QStringLiteral("Panel%1 colour %2 font %3 '%4' %5")
                      .arg(n)
                      .arg(p->Color(), 0, 16)
                      .arg(p->Font()->Color(), 0, 16)
                      .arg(QString::fromLatin1(p->Caption()))
                      .arg(p->Enabled() ? "enabled" : "disabled");
    }
    return states;
}

// START on that file; the test does without real ticks, which would change the
// countdown cell whenever the test took more than a second.
void startGame() {
    // 21 terms "T1" to "T21", each record as the editor writes it.
    WriteFile("pojmovi1.txt", FileOf(Terms("T")));
    Form1->Edit1->SetText("pojmovi1.txt");
    Form1->SpeedButton1Click(nullptr);
    QCOMPARE(LoadCounter, 22);
    Form1->Timer1->SetInterval(3600 * 1000);
}

} // namespace

class BoardOperations : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString home_ = QDir::currentPath();

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QVERIFY(QDir::setCurrent(dir_.path()));
    }
    void cleanupTestCase() { QDir::setCurrent(home_); }

    void init() {
        FreshProgram();
        // Start-up ends with the board activated, reset and locked; the first paint's
        // reset belongs to start-up too and must not land in the middle of a test.
        QTRY_COMPARE(Application->ActiveForm(), static_cast<TForm*>(Form1));
        FirstPaint = 0;
    }

    void resetBoard_data() {
        QTest::addColumn<int>("duration");
        QTest::addColumn<bool>("played");
        QTest::addColumn<QString>("enabled"); // Panel1 to Panel32, '1' enabled

        const QString all(32, '1'), none(32, '0');
        QString mixed;
        for (int n = 1; n <= 32; ++n)
            mixed += n % 3 ? '1' : '0';
        QTest::newRow("fresh board, 300 s, locked") << 300 << false << none;
        QTest::newRow("played board, 45 s, unlocked") << 45 << true << all;
        QTest::newRow("played board, 0 s, partly locked") << 0 << true << mixed;
    }

    void resetBoard() {
        QFETCH(int, duration);
        QFETCH(bool, played);
        QFETCH(QString, enabled);

        GameDuration = duration;
        TimeLeft = 7;
        const TColor playedColours[] = {clAqua, clRed, clYellow, clBtnFace, clWhite};
        for (int n = 1; n <= 21 && played; ++n) {
            BoardPanel(n)->SetColor(playedColours[n % 5]);
            BoardPanel(n)->Font()->SetColor(clWhite);
            BoardPanel(n)->SetCaption("term " + std::to_string(n));
        }
        if (played) {
            Form1->Panel22->SetCaption("17");
            Form1->Timer1->SetEnabled(true);
            Form1->SpeedButton1->SetEnabled(false);
        }
        for (int n = 1; n <= 32; ++n)
            BoardPanel(n)->SetEnabled(enabled[n - 1] == '1');
        for (int n = 33; n <= 53; ++n)
            BoardPanel(n)->SetCaption("store " + std::to_string(n));
        Form1->ProgressBar1->SetPosition(123);
        Form1->Edit1->SetText("pojmovi9.txt");
        const QStringList before = panelStates();
        const bool startEnabled = Form1->SpeedButton1->Enabled();

        ResetBoard();

        for (int n = 1; n <= 21; ++n) {
            QCOMPARE(BoardPanel(n)->Color(), clSilver);
            QCOMPARE(BoardPanel(n)->Font()->Color(), clBlack);
            QCOMPARE(BoardPanel(n)->Caption(), std::string(placeholders[n - 1]));
        }
        QCOMPARE(Form1->Panel22->Caption(), std::string());
        // The enabled states, the team buttons and the store cells are left alone.
        for (int n = 1; n <= 22; ++n)
            QCOMPARE(BoardPanel(n)->Enabled(), enabled[n - 1] == '1');
        QCOMPARE(panelStates().mid(22), before.mid(22));
        QCOMPARE(TimeLeft, duration);
        QCOMPARE(Form1->ProgressBar1->Max(), duration);
        QCOMPARE(Form1->ProgressBar1->Position(), 123);
        QVERIFY(!Form1->Timer1->Enabled());
        QCOMPARE(Form1->SpeedButton1->Enabled(), startEnabled);
        QCOMPARE(Form1->Edit1->Text(), std::string("pojmovi9.txt"));
    }

    // Lock and unlock in any order: the last one decides, the other controls keep
    // their own state, and the cells take real clicks only when unlocked.
    void lockAndUnlock_data() {
        QTest::addColumn<QString>("calls");
        QTest::addColumn<bool>("unlocked");
        QTest::newRow("lock twice") << "LL" << false;
        QTest::newRow("unlock twice") << "UU" << true;
        QTest::newRow("unlock, then lock") << "UL" << false;
        QTest::newRow("lock, then unlock") << "LU" << true;
    }

    void lockAndUnlock() {
        QFETCH(QString, calls);
        QFETCH(bool, unlocked);

        Form1->Panel33->SetCaption("ALFA");
        Form1->Panel53->SetCaption("KRAJ");
        Form1->SpeedButton1->SetEnabled(false);
        Form1->CheckBox2->SetEnabled(false);
        Form1->Panel40->SetEnabled(false);
        for (QChar call : calls)
            call == 'L' ? LockBoard() : UnlockBoard();

        for (int n = 1; n <= 32; ++n)
            QCOMPARE(BoardPanel(n)->Enabled(), unlocked);
        QVERIFY(!Form1->SpeedButton1->Enabled());
        QVERIFY(Form1->SpeedButton30->Enabled());
        QVERIFY(!Form1->CheckBox2->Enabled());
        QVERIFY(!Form1->Panel40->Enabled());
        for (int n = 33; n <= 53; ++n)
            QCOMPARE(BoardPanel(n)->Enabled(), n != 40);

        click(Form1->Panel32);
        click(Form1->Panel1);
        QCOMPARE(Form1->Panel1->Caption(), std::string(unlocked ? "ALFA" : "A1"));
        QCOMPARE(Form1->Panel1->Color(), unlocked ? clBtnFace : clSilver);
        QCOMPARE(Form1->Panel21->Caption(), std::string(unlocked ? "KRAJ" : ""));
        QCOMPARE(Form1->Panel21->Color(), unlocked ? clRed : clSilver);
    }

    // A locked board in the middle of a game: no click on a cell or team button
    // changes anything, and nothing looks different.
    void lockedBoardIgnoresClicks() {
        startGame();
        Form1->Panel1Click(nullptr);
        Form1->Panel28Click(nullptr);
        const QImage look = Form1->Widget()->grab().toImage();
        LockBoard();
        const QStringList before = panelStates();

        for (int n = 1; n <= 32; ++n)
            click(BoardPanel(n));

        QCOMPARE(panelStates(), before);
        QCOMPARE(Form1->Widget()->grab().toImage(), look);
        QVERIFY(Form1->Timer1->Enabled());
    }

    void lockedBoardStillStarts() {
        // 21 terms "T1" to "T21", each record as the editor writes it.
        WriteFile("pojmovi1.txt", FileOf(Terms("T")));
        Form1->Edit1->SetText("pojmovi1.txt");
        QVERIFY(!Form1->Panel1->Enabled());

        click(Form1->SpeedButton1);

        QCOMPARE(LoadCounter, 22);
        QCOMPARE(Form1->Panel33->Caption(), std::string("T1"));
        QVERIFY(Form1->Panel1->Enabled());
        QVERIFY(Form1->Timer1->Enabled());
    }

    void lockedBoardStillOffersExit() {
        QVERIFY(!Form1->Panel1->Enabled());
        QWidget* asked = nullptr;
        WhenModalOpens([&asked](QWidget* window) {
            asked = window;
            click(Form5->BitBtn2); // "NE"
        });

        click(Form1->SpeedButton30);

        QCOMPARE(asked, Form5->Widget());
        QVERIFY(!Form5->Visible());
    }

    // Column cells and the final cell have no click, whatever the game's stage.
    void columnAndFinalCellsIgnoreClicks_data() {
        QTest::addColumn<bool>("timedOut");
        QTest::newRow("game running") << false;
        QTest::newRow("after the time-out") << true;
    }

    void columnAndFinalCellsIgnoreClicks() {
        QFETCH(bool, timedOut);
        startGame();
        Form1->Panel2Click(nullptr);
        if (timedOut)
            RevealBoard();
        QVERIFY(Form1->Panel17->Enabled());
        const QStringList before = panelStates();

        for (int n = 17; n <= 21; ++n)
            click(BoardPanel(n));

        QCOMPARE(panelStates(), before);
        QCOMPARE(Form1->Timer1->Enabled(), !timedOut);
    }

    void resetCanvasColours() {
        Form1->Canvas()->Pen()->SetColor(clRed);
        Form1->Canvas()->Brush()->SetColor(clYellow);
        const QStringList before = panelStates();
        const QImage look = Form1->Widget()->grab().toImage();

        ResetCanvasColours();

        QCOMPARE(Form1->Canvas()->Pen()->Color(), clActiveBorder);
        QCOMPARE(Form1->Canvas()->Brush()->Color(), clActiveBorder);
        QCOMPARE(panelStates(), before);
        QCOMPARE(Form1->Widget()->grab().toImage(), look);
    }
};

WIDGET_TEST_MAIN(BoardOperations)
#include "tst_board_operations.moc"
