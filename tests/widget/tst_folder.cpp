// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's working folder: shown, switched to another as if the program had started there, and
// offered the starter set when empty.

#include "BoardMoves.h"
#include "Fixture.h"

#include "console/RecentFolders.h"
#include "dialogs/Unit4.h"
#include "platform/QtBridge.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class FolderTests : public QObject {
    Q_OBJECT

    QString home_ = QDir::currentPath();
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QTemporaryDir> other_;
    std::unique_ptr<console::Console> console_;

    template <class T> T* control(const QString& name) const {
        T* found = console_->findChild<T*>(name);
        if (!found)
            qFatal("the console has no control %s", qPrintable(name));
        return found;
    }

    QStringList listed() const {
        QStringList numbers;
        for (const auto& entry : console_->Associations())
            numbers << entry.number;
        return numbers;
    }

    // Switches through the recent folders' menu, as the quiz master picks one there.
    void pickRecent(const QString& folder) {
        auto* recent = control<QToolButton>("recent folders");
        QVERIFY(recent->isEnabled());
        for (QAction* action : recent->menu()->actions()) {
            if (action->text() == folder) {
                action->trigger();
                return;
            }
        }
        QFAIL(qPrintable("no recent folder " + folder));
    }

    void openConsoleRemembering(const QStringList& folders) {
        for (auto folder = folders.crbegin(); folder != folders.crend(); ++folder)
            QCOMPARE(console::RememberFolder(console::RecentFoldersPath(), *folder), QString());
        console_ = std::make_unique<console::Console>(Watch());
        console_->Open();
    }

    bool offered() const {
        const auto* empty = console_->findChild<QWidget*>("empty folder");
        return empty && empty->isVisible();
    }

private slots:
    void init() {
        StartInNewFolder(dir_);
        other_ = std::make_unique<QTemporaryDir>();
        QVERIFY(other_->isValid());
    }

    void cleanup() {
        console_.reset();
        QDir::setCurrent(home_);
        other_.reset();
        dir_.reset();
    }

    // A game runs in the first folder; after a switch to the other one (the running game
    // broken off once the quiz master agrees) nothing is chosen, the list is the other
    // folder's, and F6 and START there play the other folder's association of that number.
    void switchThenChooseAndStart() {
        WriteFile("pojmovi1.txt", FileOf(Terms("prva ")));
        WriteFile(other_->filePath("pojmovi1.txt"), FileOf(Terms("druga ")));
        WriteFile(other_->filePath("pojmovi2.txt"), FileOf(Terms("druga ")));
        openConsoleRemembering({other_->path()});
        QCOMPARE(control<QLabel>("folder")->text(), QDir::currentPath());
        QTRY_COMPARE(listed(), QStringList{"1"});
        ChooseAssociation("1");
        control<QPushButton>("start")->click();
        QVERIFY(Form1->Timer1->Enabled());
        QCOMPARE(caption(33), QByteArray("prva 1"));
        const QString first = QDir::currentPath();

        WhenModalOpens([](QWidget* window) {
            auto* ask = qobject_cast<QMessageBox*>(window);
            QVERIFY(ask && ask->objectName() == "break off");
            for (QAbstractButton* button : ask->buttons())
                if (button->text() == "Da, prekini")
                    button->click();
        });
        pickRecent(other_->path());

        QCOMPARE(QDir::currentPath(), other_->path());
        QCOMPARE(control<QLabel>("folder")->text(), other_->path());
        QCOMPARE(Form1->Edit1->Text(), AnsiString("Edit1"));
        QVERIFY(!Form1->Timer1->Enabled());
        QCOMPARE(lockState(), QString("locked"));
        QCOMPARE(control<QLabel>("chosen")->text(), QString("Asocijacija nije izabrana (F6)"));
        QTRY_COMPARE(listed(), (QStringList{"1", "2"}));
        QVERIFY(!offered());
        // The way back is among the recent folders, the new one first in the file.
        QCOMPARE(console::LoadRecentFolders(console::RecentFoldersPath()),
                 (QStringList{other_->path(), first}));
        QCOMPARE(control<QToolButton>("recent folders")->menu()->actions().size(), 1);

        WhenModalOpens([](QWidget*) {
            auto* line = static_cast<QLineEdit*>(Form4->Edit1->Widget());
            line->selectAll();
            QTest::keyClick(line, Qt::Key_Backspace);
            TypeText(line, "1");
            Form4->Button1->Click();
        });
        QTest::keyClick(Form1->Widget(), Qt::Key_F6);
        QCOMPARE(Form1->Edit1->Text(), AnsiString("pojmovi1.txt"));
        control<QPushButton>("start")->click();
        QCOMPARE(lockState(), QString("unlocked"));
        for (int n = 1; n <= 21; ++n)
            QCOMPARE(caption(32 + n), QByteArray("druga ") + QByteArray::number(n));
    }

    // A folder without associations offers the starter set in the list's place; its
    // button copies it there, byte for byte, and the list fills as in any folder.
    void emptyFolderOffersTheStarterSet() {
        qputenv("ZAZEZOVOVAD_POCETNI", ZAZ_STARTER_BUILT);
        WriteFile("pojmovi1.txt", FileOf(Terms("prva ")));
        WriteFile(other_->filePath("beleske.txt"), "nije asocijacija");
        openConsoleRemembering({other_->path()});
        QTRY_COMPARE(listed(), QStringList{"1"});
        QVERIFY(!offered());

        pickRecent(other_->path());
        QTRY_VERIFY(offered());
        auto* copy = control<QPushButton>("copy starter set");
        const QStringList starter =
            QDir(ZAZ_STARTER_BUILT).entryList({"pojmovi*.txt"}, QDir::Files);
        QVERIFY(starter.size() >= 30);
        QVERIFY2(copy->text().contains(QString::number(starter.size())), qPrintable(copy->text()));
        copy->click();
        QTRY_COMPARE(listed().size(), starter.size());
        QVERIFY(!offered());
        for (const QString& name : starter)
            QCOMPARE(Contents(other_->filePath(name)),
                     Contents(QStringLiteral(ZAZ_STARTER_BUILT "/") + name));
        QCOMPARE(Contents(other_->filePath("beleske.txt")), QByteArray("nije asocijacija"));

        // The association files removed again, the offer is back.
        for (const QString& name : starter)
            QVERIFY(QFile::remove(other_->filePath(name)));
        QTRY_VERIFY(offered());
        qunsetenv("ZAZEZOVOVAD_POCETNI");
    }

    // A recent folder that is gone is said so, and the console stays in its folder.
    void goneFolderStays() {
        const QString gone = other_->path();
        openConsoleRemembering({gone});
        other_.reset();
        const QString before = QDir::currentPath();
        QString said;
        WhenModalOpens([&said](QWidget* window) {
            said = MessageBoxText(window);
            AcceptMessageBox(window);
        });
        pickRecent(gone);
        QVERIFY2(said.contains("Fascikla se ne moze otvoriti"), qPrintable(said));
        QCOMPARE(QDir::currentPath(), before);
        QCOMPARE(control<QLabel>("folder")->text(), before);
    }
};

WIDGET_TEST_MAIN(FolderTests)
#include "tst_folder.moc"
