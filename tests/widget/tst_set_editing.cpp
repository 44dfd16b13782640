// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Preparing the set from the console: its editor of one association, and the set's
// file operations (a free number, duplicate, renumber, to the trash).

#include "Fixture.h"

#include "console/AssociationEditor.h"
#include "console/SetButtons.h"
#include "console/SetOperations.h"
#include "dialogs/Unit2.h"
#include "platform/QtBridge.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using console::AssociationEditor;
using console::SetProblem;

Q_DECLARE_METATYPE(SetProblem)

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Everything under a folder, hidden files included, each file with its bytes' size, so
// that a left-over temporary, a changed file or a new one shows.
QStringList Tree(const QString& folder = QStringLiteral(".")) {
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        entries << QDir(folder).relativeFilePath(path) + QLatin1Char(' ') +
                       QString::number(Contents(path).size());
    }
    entries.sort();
    return entries;
}

// 21 terms as the editor's boxes show them: Windows-1250 bytes as Unicode.
QStringList Shown(const QByteArrayList& terms) {
    QStringList texts;
    for (const QByteArray& term : terms)
        texts << ToQString(term.toStdString());
    return texts;
}

QStringList BoxTexts(const AssociationEditor& editor) {
    QStringList texts;
    for (int k = 0; k < 21; ++k)
        texts << editor.Box(k)->text();
    return texts;
}

void SetBoxTexts(AssociationEditor& editor, const QByteArrayList& terms) {
    for (int k = 0; k < 21; ++k)
        editor.Box(k)->setText(ToQString(terms[k].toStdString()));
}

QPushButton* SaveButton(const AssociationEditor& editor) {
    return editor.findChild<QPushButton*>(QStringLiteral("save"));
}

// The folder's entries in a short notation: "3" a file of association 3 holding the
// given bytes, "dir:3" a folder of that name, "link:3" a symbolic link that leads nowhere,
// "ro:3" a file nobody may write.
void MakeEntries(const QStringList& entries, const QByteArray& bytes) {
    for (const QString& entry : entries) {
        const QString kind = entry.section(QLatin1Char(':'), 0, -2);
        const QString name =
            QStringLiteral("pojmovi%1.txt").arg(entry.section(QLatin1Char(':'), -1));
        if (kind == QLatin1String("dir")) {
            QVERIFY(QDir().mkdir(name));
        } else if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(QStringLiteral("nowhere/at/all"), name));
        } else {
            WriteFile(name, bytes);
            if (kind == QLatin1String("ro"))
                QCOMPARE(chmod(QFile::encodeName(name).constData(), 0444), 0);
        }
    }
}

// Answers every message box that opens while it lives: with the button of the given
// name where the box has one, else with OK; keeps each box's text. A box that should not
// open then fails a comparison instead of hanging the test.
class MessageAnswers {
public:
    explicit MessageAnswers(const QString& button = {}) {
        QObject::connect(&poll_, &QTimer::timeout, [this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            texts << box->text();
            auto* named = box->findChild<QPushButton*>(button);
            (named && !button.isEmpty() ? named : box->button(QMessageBox::Ok))->click();
        });
        poll_.start(5);
    }
    QStringList texts;

private:
    QTimer poll_;
};

// A file whose filler is not the editor's, so that a copy made from its terms rather
// than its bytes would show.
QByteArray OddFiller(const QByteArray& stem) {
    QByteArray bytes;
    for (int k = 1; k <= 21; ++k) {
        const QByteArray term = stem + QByteArray::number(k);
        bytes += term + '\0' + QByteArray(20 - term.size(), 'X');
    }
    return bytes;
}

// Answers the modal windows that open one after another, each with the next step, and
// notes what each showed: "input:<the text proposed>", "box:<text>", "editor:<title>".
// A step is the text to accept in a number box ("cancel" to cancel it), the caption of a
// message box's button, or "fill" (the editor's boxes filled with Terms("e"), then saved);
// a window that comes with no step left is closed, so a surplus one never hangs the test.
class ModalScript {
public:
    explicit ModalScript(QStringList steps) : steps_(std::move(steps)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { answer(); });
        poll_.start(5);
    }
    QStringList seen;

private:
    void answer() {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !window->isVisible() || window == last_)
            return;
        last_ = window;
        const QString step = steps_.isEmpty() ? QString() : steps_.takeFirst();
        if (auto* input = qobject_cast<QInputDialog*>(window)) {
            seen << QStringLiteral("input:") + input->textValue();
            if (step.isEmpty() || step == QLatin1String("cancel"))
                return input->reject();
            input->setTextValue(step);
            input->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(window)) {
            seen << QStringLiteral("box:") + box->text();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == step)
                    return button->click();
            (box->escapeButton() ? box->escapeButton() : box->button(QMessageBox::Ok))->click();
        } else if (auto* editor = dynamic_cast<AssociationEditor*>(window)) {
            seen << QStringLiteral("editor:") + editor->windowTitle();
            if (step != QLatin1String("fill"))
                return editor->reject();
            SetBoxTexts(*editor, Terms("e"));
            SaveButton(*editor)->click();
        }
    }

    QStringList steps_;
    QPointer<QWidget> last_;
    QTimer poll_;
};

// The association files of the working folder as "<number>=<stem>", where the file holds
// FileOf(Terms(stem)) for one of the stems "e" and "f1" to "f9", or "?" for anything else.
QStringList FolderState() {
    QStringList state;
    const QStringList names = QDir().entryList({QStringLiteral("pojmovi*.txt")}, QDir::Files);
    for (const QString& name : names) {
        const QByteArray bytes = Contents(name);
        QString stem = QStringLiteral("?");
        for (const QByteArray candidate :
             {"e", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9"})
            if (bytes == FileOf(Terms(candidate)))
                stem = QString::fromLatin1(candidate);
        state << name.mid(7, name.size() - 11) + QLatin1Char('=') + stem;
    }
    return state;
}

const QByteArray Letters("\xE8\xE6\x9A\x9E\xF0\xC8\xC6\x8A\x8E\xD0"); // čćšžđČĆŠŽĐ

} // namespace

class SetEditingTests : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QString oldCwd_;
    QByteArray oldHome_ = qgetenv("HOME");
    QByteArray oldDataHome_ = qgetenv("XDG_DATA_HOME");

    QString trash() const { return dir_->filePath(QStringLiteral("home/.local/share/Trash")); }

private slots:
    void init();
    void cleanup();

    void editorShowsFileTerms_data();
    void editorShowsFileTerms();
    void newNumberStartsEmpty();
    void unreadableFileIsNotSavedOver_data();
    void unreadableFileIsNotSavedOver();
    void typingTakesWindows1250Only();
    void boxesLieAsTheBoard();
    void savesAsGameEditor_data();
    void savesAsGameEditor();
    void oddBoxesWarn_data();
    void oddBoxesWarn();
    void failedSaveIsTold_data();
    void failedSaveIsTold();
    void othersFileNotReplacedUnasked_data();
    void othersFileNotReplacedUnasked();

    void nextFreeNumber_data();
    void nextFreeNumber();
    void duplicate_data();
    void duplicate();
    void renumber_data();
    void renumber();
    void moveToTrash_data();
    void moveToTrash();

    void buttons_data();
    void buttons();
    void buttonsNeedAChoice();
};

// Each test works in a folder of its own, with a home and a trash of its own on the same
// file system, where the desktop's trash takes files by renaming them.
void SetEditingTests::init() {
    FreshProgram();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("home/.local/share")));
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("work")));
    qputenv("HOME", QFile::encodeName(dir_->filePath(QStringLiteral("home"))));
    qputenv("XDG_DATA_HOME",
            QFile::encodeName(dir_->filePath(QStringLiteral("home/.local/share"))));
    oldCwd_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_->filePath(QStringLiteral("work"))));
}

void SetEditingTests::cleanup() {
    QDir::setCurrent(oldCwd_);
    qputenv("HOME", oldHome_);
    if (oldDataHome_.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldDataHome_);
    dir_.reset();
}

void SetEditingTests::editorShowsFileTerms_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("terms");
    QByteArrayList mixed = Terms("t");
    mixed[0] = Letters + " 12345678 "; // 20 characters, the last a space
    mixed[1] = "  lead";
    mixed[20] = QByteArray();
    QTest::newRow("diacritics, spaces, empty") << FileOf(mixed) << Shown(mixed);
    QTest::newRow("filler not the editor's") << OddFiller("old") << Shown(Terms("old"));
    // Read as the game's editor reads: a missing record is twenty spaces, a record with
    // no zero ends after 20 bytes.
    QTest::newRow("empty file") << QByteArray() << QStringList(21, QString(20, QLatin1Char(' ')));
    QTest::newRow("no zero in a record")
        << QByteArray(441, 'X') << QStringList(21, QString(20, QLatin1Char('X')));
}

void SetEditingTests::editorShowsFileTerms() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, terms);
    WriteFile(QStringLiteral("pojmovi4.txt"), file);
    AssociationEditor editor("4");
    QCOMPARE(BoxTexts(editor), terms);
    QCOMPARE(editor.windowTitle(), QStringLiteral("Asocijacija 4"));
    QVERIFY(!editor.IsNew());
    QCOMPARE(editor.Problem(), QString());
    QVERIFY(SaveButton(editor)->isEnabled());
    QCOMPARE(Contents(QStringLiteral("pojmovi4.txt")), file); // reading never writes
}

void SetEditingTests::newNumberStartsEmpty() {
    WriteFile(QStringLiteral("pojmovi03.txt"), FileOf(Terms("z"))); // not number 3
    AssociationEditor editor("3");
    QVERIFY(editor.IsNew());
    QCOMPARE(editor.windowTitle(), QStringLiteral("Asocijacija 3 (nova)"));
    QCOMPARE(BoxTexts(editor), QStringList(21, QString()));
    // The names are hints and labels, never text that could be saved by mistake.
    const QStringList names = {"A1", "A2", "A3", "A4", "B1", "B2", "B3", "B4", "C4", "C3",     "C2",
                               "C1", "D4", "D3", "D2", "D1", "A",  "B",  "C",  "D",  "Konacno"};
    QStringList hints, accessible;
    for (int k = 0; k < 21; ++k) {
        hints << editor.Box(k)->placeholderText();
        QCOMPARE(editor.Box(k)->maxLength(), 20);
        accessible << editor.Box(k)->accessibleName();
    }
    QCOMPARE(hints, names);
    QCOMPARE(accessible.removeDuplicates(), 0);
    QVERIFY(!accessible.contains(QString()));
}

void SetEditingTests::unreadableFileIsNotSavedOver_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("read-only file") << "ro:4";
    QTest::newRow("folder") << "dir:4";
    QTest::newRow("link to nothing") << "link:4";
}

// What could not be shown is never replaced from here: the editor says why instead.
void SetEditingTests::unreadableFileIsNotSavedOver() {
    QFETCH(QString, entry);
    MakeEntries({entry}, FileOf(Terms("keep")));
    const QStringList before = Tree();
    AssociationEditor editor("4");
    QVERIFY(!editor.IsNew());
    QVERIFY(editor.Problem().startsWith(QStringLiteral("pojmovi4.txt: ")));
    QVERIFY(editor.findChild<QWidget*>(QStringLiteral("problem"))->isVisibleTo(&editor));
    QVERIFY(!SaveButton(editor)->isEnabled());
    SetBoxTexts(editor, Terms("new"));
    MessageAnswers answers;
    QVERIFY(!editor.Save());
    QCOMPARE(answers.texts, QStringList());
    QCOMPARE(Tree(), before);
}

void SetEditingTests::typingTakesWindows1250Only() {
    AssociationEditor editor("1");
    editor.show();
    QLineEdit* box = editor.Box(0);
    // The ы is neither Windows-1250 nor a Serbian Cyrillic letter (those are taken as
    // their Latin letters); after 20 characters the box takes no more.
    TypeText(box, QString::fromUtf8("čćšžđČĆŠŽĐы 12345678 Z"));
    QCOMPARE(box->text(), QString::fromUtf8("čćšžđČĆŠŽĐ 12345678 "));
}

// The 21 boxes lie as the board's cells, each box's name on its outer side (above the
// final solution's); the tab goes down each column from clue 1 to its solution, A to D,
// then to the final solution.
void SetEditingTests::boxesLieAsTheBoard() {
    AssociationEditor editor("1");
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const auto placeOf = [&editor](const QWidget* widget) {
        return QRect(widget->mapTo(&editor, QPoint(0, 0)), widget->size());
    };
    QCOMPARE(CellsPlacedUnlikeTheBoard([&](int n) { return placeOf(editor.Box(n - 1)); }),
             QString());
    const QPoint middle = placeOf(editor.Box(20)).center();
    for (const QLabel* label : editor.findChildren<QLabel*>()) {
        if (!label->buddy())
            continue;
        const QRect box = placeOf(label->buddy()), name = placeOf(label);
        const QString which = label->text();
        if (box.center().x() == middle.x()) {
            QVERIFY2(name.bottom() < box.top(), qPrintable(which));
        } else {
            QVERIFY2(name.center().y() == box.center().y(), qPrintable(which));
            QVERIFY2(std::abs(name.center().x() - middle.x()) >
                         std::abs(box.center().x() - middle.x()),
                     qPrintable(which));
        }
    }

    QStringList tabbed;
    QWidget* widget = editor.Box(0);
    for (int k = 0; k < 21; ++k) {
        tabbed << widget->objectName().mid(5);
        do
            widget = widget->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus));
    }
    QCOMPARE(tabbed.join(' '), QStringLiteral("A1 A2 A3 A4 A B1 B2 B3 B4 B C1 C2 C3 C4 C D1 D2 D3 "
                                              "D4 D Konacno"));
}

void SetEditingTests::savesAsGameEditor_data() {
    QTest::addColumn<QByteArrayList>("terms");
    QTest::addColumn<QByteArray>("oldFile"); // what number 5 held before; none when empty
    QByteArrayList mixed = Terms("s");
    mixed[0] = Letters + " 12345678 ";
    mixed[5] = "  lead";
    mixed[6] = "trail  ";
    mixed[9] = "KU\xC6\x41";
    QTest::newRow("new number") << Terms("n") << QByteArray();
    QTest::newRow("diacritics, 20 characters, spaces") << mixed << QByteArray();
    QTest::newRow("over a file with other filler") << Terms("m") << OddFiller("old");
    QTest::newRow("over a short file") << Terms("m") << QByteArray("short");
}

// The same terms give the same bytes as the game's own editor writes them.
void SetEditingTests::savesAsGameEditor() {
    QFETCH(QByteArrayList, terms);
    QFETCH(QByteArray, oldFile);
    if (!oldFile.isEmpty())
        WriteFile(QStringLiteral("pojmovi5.txt"), oldFile);

    const auto boxes = Form2->TermBoxes();
    for (std::size_t k = 0; k < boxes.size(); ++k)
        boxes[k]->SetText(terms[int(k)].toStdString());
    Form2->Edit22->SetText("6");
    {
        MessageAnswers answers;
        Form2->Button1Click(nullptr);
        QCOMPARE(answers.texts, QStringList());
    }

    AssociationEditor editor("5");
    editor.show();
    SetBoxTexts(editor, terms);
    MessageAnswers answers;
    SaveButton(editor)->click();
    QCOMPARE(answers.texts, QStringList());
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    QVERIFY(!editor.isVisible());
    QCOMPARE(Contents(QStringLiteral("pojmovi5.txt")), Contents(QStringLiteral("pojmovi6.txt")));
    QCOMPARE(Contents(QStringLiteral("pojmovi5.txt")), FileOf(terms));
    QCOMPARE(Tree(), QStringList({"pojmovi5.txt 441", "pojmovi6.txt 441"}));
}

void SetEditingTests::oddBoxesWarn_data() {
    QTest::addColumn<QList<int>>("records");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("warning");
    const QString back = QStringLiteral("go back"), anyway = QStringLiteral("save anyway");
    QTest::newRow("empty, back") << QList<int>{1} << QStringList{""} << back << "Prazna polja: A2";
    QTest::newRow("empty, anyway")
        << QList<int>{1} << QStringList{""} << anyway << "Prazna polja: A2";
    QTest::newRow("spaces only, back")
        << QList<int>{13} << QStringList{"   "} << back << "Prazna polja: D3";
    QTest::newRow("own name, back")
        << QList<int>{1} << QStringList{"A2"} << back << "Polja u kojima je samo njihovo ime: A2";
    QTest::newRow("column's own name, anyway")
        << QList<int>{18} << QStringList{"C"} << anyway << "Polja u kojima je samo njihovo ime: C";
    // The game's editor fills the final box with "R"; the console's hint says "Konacno".
    QTest::newRow("final as the game's editor fills it, back")
        << QList<int>{20} << QStringList{"R"} << back
        << "Polja u kojima je samo njihovo ime: Konacno";
    QTest::newRow("final's own name, anyway") << QList<int>{20} << QStringList{"Konacno"} << anyway
                                              << "Polja u kojima je samo njihovo ime: Konacno";
    QTest::newRow("both kinds, back")
        << QList<int>{11, 0, 16} << QStringList{"C1", "", "A"} << back
        << "Prazna polja: A1\nPolja u kojima je samo njihovo ime: C1, A";
    // A name in another box, or with more around it, is a real term.
    QTest::newRow("other box's name, no warning")
        << QList<int>{1, 20} << QStringList{"A1", "R1"} << back << QString();
}

// A box left empty or holding its own name is never saved silently: "back" writes
// nothing and keeps the editor open, "anyway" writes exactly what the boxes hold.
void SetEditingTests::oddBoxesWarn() {
    QFETCH(QList<int>, records);
    QFETCH(QStringList, texts);
    QFETCH(QString, answer);
    QFETCH(QString, warning);
    const QByteArray old = FileOf(Terms("old"));
    WriteFile(QStringLiteral("pojmovi5.txt"), old);
    QByteArrayList terms = Terms("new");
    for (int i = 0; i < records.size(); ++i)
        terms[records[i]] = QByteArray::fromStdString(FromQString(texts[i]));

    AssociationEditor editor("5");
    editor.show();
    SetBoxTexts(editor, terms);
    MessageAnswers answers(answer);
    SaveButton(editor)->click();
    QCOMPARE(answers.texts, warning.isEmpty() ? QStringList() : QStringList{warning});
    const bool saved = warning.isEmpty() || answer == QLatin1String("save anyway");
    QCOMPARE(Contents(QStringLiteral("pojmovi5.txt")), saved ? FileOf(terms) : old);
    QCOMPARE(editor.isVisible(), !saved);
    QCOMPARE(BoxTexts(editor), Shown(terms));
    QCOMPARE(Tree(), QStringList{"pojmovi5.txt 441"});
}

void SetEditingTests::failedSaveIsTold_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("folderTakesIt"); // else the file becomes read-only
    QTest::addColumn<QString>("why");
    QTest::newRow("new number taken by a folder meanwhile")
        << "7" << true << "nije obicna datoteka";
    QTest::newRow("file made read-only meanwhile") << "5" << false << "samo za citanje";
}

// A save the store refuses is told plainly; the file and the boxes stay as they were.
void SetEditingTests::failedSaveIsTold() {
    QFETCH(QString, number);
    QFETCH(bool, folderTakesIt);
    QFETCH(QString, why);
    WriteFile(QStringLiteral("pojmovi5.txt"), FileOf(Terms("old")));
    AssociationEditor editor(number.toStdString());
    editor.show();
    SetBoxTexts(editor, Terms("new"));
    const QString fileName = QStringLiteral("pojmovi%1.txt").arg(number);
    if (folderTakesIt)
        QVERIFY(QDir().mkdir(fileName));
    else
        QCOMPARE(chmod(QFile::encodeName(fileName).constData(), 0444), 0);
    const QStringList before = Tree();

    MessageAnswers answers;
    QVERIFY(!editor.Save());
    QCOMPARE(answers.texts,
             QStringList{QStringLiteral("Asocijacija nije sacuvana: datoteka %1 nije zapisana (%2) "
                                        "i ostala je kakva je bila.")
                             .arg(fileName, why)});
    QVERIFY(editor.isVisible());
    QCOMPARE(BoxTexts(editor), Shown(Terms("new")));
    QCOMPARE(Tree(), before);
    QCOMPARE(Contents(QStringLiteral("pojmovi5.txt")), FileOf(Terms("old")));
}

void SetEditingTests::othersFileNotReplacedUnasked_data() {
    QTest::addColumn<bool>("fileAtOpen");
    QTest::addColumn<QString>("meanwhile"); // what another program does: write, remove, nothing
    QTest::addColumn<QString>("answer");    // the button pressed when asked
    QTest::addColumn<QString>("expected");  // whose terms the file holds after: old, other, ours
    QTest::newRow("Nova, made meanwhile, back") << false << "write"
                                                << "go back"
                                                << "other";
    QTest::newRow("Nova, made meanwhile, replaced") << false << "write"
                                                    << "replace"
                                                    << "ours";
    QTest::newRow("Uredi, changed meanwhile, back") << true << "write"
                                                    << "go back"
                                                    << "other";
    QTest::newRow("Uredi, changed meanwhile, replaced") << true << "write"
                                                        << "replace"
                                                        << "ours";
    QTest::newRow("Uredi, removed meanwhile, back") << true << "remove"
                                                    << "go back"
                                                    << "";
    QTest::newRow("Uredi, unchanged") << true << "nothing"
                                      << ""
                                      << "ours";
    QTest::newRow("Uredi, the same bytes written again") << true << "same"
                                                         << ""
                                                         << "ours";
}

// A file that another program made, changed or removed after the editor opened is not
// replaced unseen: saving says so and asks; "Nazad" leaves the other program's file.
void SetEditingTests::othersFileNotReplacedUnasked() {
    QFETCH(bool, fileAtOpen);
    QFETCH(QString, meanwhile);
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    const QString name = QStringLiteral("pojmovi7.txt");
    if (fileAtOpen)
        WriteFile(name, FileOf(Terms("old")));
    AssociationEditor editor("7");
    QCOMPARE(editor.IsNew(), !fileAtOpen);
    if (meanwhile == "write")
        WriteFile(name, FileOf(Terms("other")));
    else if (meanwhile == "remove")
        QVERIFY(QFile::remove(name));
    else if (meanwhile == "same")
        WriteFile(name, FileOf(Terms("old")));
    SetBoxTexts(editor, Terms("ours"));
    MessageAnswers answers(answer);
    QCOMPARE(editor.Save(), expected == "ours");
    QCOMPARE(answers.texts.size(), answer.isEmpty() ? 0 : 1);
    if (!answer.isEmpty())
        QVERIFY2(answers.texts.first().contains(name), qPrintable(answers.texts.first()));
    if (expected.isEmpty()) {
        QVERIFY(!QFile::exists(name));
    } else {
        AssociationEditor reopened("7");
        QCOMPARE(BoxTexts(reopened), Shown(Terms(expected.toLatin1())));
    }
}

void SetEditingTests::nextFreeNumber_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("next");
    QTest::newRow("empty folder") << QStringList() << QByteArray("1");
    QTest::newRow("a gap") << QStringList{"1", "2", "4"} << QByteArray("3");
    QTest::newRow("03 and 0 are not 3 and 1") << QStringList{"03", "0", "abc"} << QByteArray("1");
    QTest::newRow("a folder and a link take their numbers")
        << QStringList{"1", "dir:2", "link:3"} << QByteArray("4");
}

void SetEditingTests::nextFreeNumber() {
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, next);
    MakeEntries(entries, FileOf(Terms("x")));
    QCOMPARE(QByteArray::fromStdString(console::NextFreeNumber()), next);
}

void SetEditingTests::duplicate_data() {
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<SetProblem>("problem");
    QTest::newRow("to a free number") << QByteArray("3") << QByteArray("8") << SetProblem::None;
    QTest::newRow("to a taken number")
        << QByteArray("3") << QByteArray("4") << SetProblem::TargetExists;
    QTest::newRow("to itself") << QByteArray("3") << QByteArray("3") << SetProblem::TargetExists;
    QTest::newRow("to a link to nothing")
        << QByteArray("3") << QByteArray("6") << SetProblem::TargetExists;
    QTest::newRow("from a missing number")
        << QByteArray("9") << QByteArray("8") << SetProblem::Missing;
    QTest::newRow("from a read-only file")
        << QByteArray("7") << QByteArray("8") << SetProblem::Unreadable;
    QTest::newRow("to an empty number") << QByteArray("3") << QByteArray() << SetProblem::BadNumber;
    QTest::newRow("to another folder")
        << QByteArray("3") << QByteArray("/../8") << SetProblem::BadNumber;
}

// A copy is the same file under a free number; a refusal changes nothing.
void SetEditingTests::duplicate() {
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(SetProblem, problem);
    WriteFile(QStringLiteral("pojmovi3.txt"), OddFiller("three"));
    WriteFile(QStringLiteral("pojmovi4.txt"), FileOf(Terms("four")));
    MakeEntries({"link:6", "ro:7"}, FileOf(Terms("seven")));
    const QStringList before = Tree();

    const console::SetResult result = console::Duplicate(from.toStdString(), to.toStdString());
    QCOMPARE(result.problem, problem);
    QCOMPARE(result.reason.isEmpty(), problem == SetProblem::None);
    if (problem != SetProblem::None) {
        QCOMPARE(Tree(), before);
        return;
    }
    QCOMPARE(Contents(QStringLiteral("pojmovi8.txt")), OddFiller("three"));
    QCOMPARE(Tree(), QStringList(before) << "pojmovi8.txt 441");
}

void SetEditingTests::renumber_data() {
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<bool>("trashBlocked"); // something else holds the trash's name
    QTest::addColumn<SetProblem>("problem");
    QTest::addColumn<QStringList>("folder");
    QTest::newRow("to a free number") << QByteArray("8") << false << SetProblem::None
                                      << QStringList{"pojmovi4.txt 441", "pojmovi8.txt 441"};
    QTest::newRow("to a taken number") << QByteArray("4") << false << SetProblem::TargetExists
                                       << QStringList{"pojmovi3.txt 441", "pojmovi4.txt 441"};
    // The new file is made and the old one stays: both are there, nothing is lost.
    QTest::newRow("the trash refuses")
        << QByteArray("8") << true << SetProblem::TrashFailed
        << QStringList{"pojmovi3.txt 441", "pojmovi4.txt 441", "pojmovi8.txt 441"};
}

void SetEditingTests::renumber() {
    QFETCH(QByteArray, to);
    QFETCH(bool, trashBlocked);
    QFETCH(SetProblem, problem);
    QFETCH(QStringList, folder);
    WriteFile(QStringLiteral("pojmovi3.txt"), OddFiller("three"));
    WriteFile(QStringLiteral("pojmovi4.txt"), FileOf(Terms("four")));
    if (trashBlocked)
        WriteFile(trash(), "not a folder");

    const console::SetResult result = console::Renumber("3", to.toStdString());
    QCOMPARE(result.problem, problem);
    QCOMPARE(result.reason.isEmpty(), problem == SetProblem::None);
    QCOMPARE(Tree(), folder);
    QCOMPARE(Contents(QStringLiteral("pojmovi4.txt")), FileOf(Terms("four")));
    if (folder.contains(QStringLiteral("pojmovi8.txt 441")))
        QCOMPARE(Contents(QStringLiteral("pojmovi8.txt")), OddFiller("three"));
    const bool trashed = problem == SetProblem::None;
    QCOMPARE(QFile::exists(trash() + QStringLiteral("/files/pojmovi3.txt")), trashed);
}

void SetEditingTests::moveToTrash_data() {
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<bool>("trashBlocked");
    QTest::addColumn<SetProblem>("problem");
    QTest::newRow("a file") << QByteArray("3") << false << SetProblem::None;
    // Qt's trash takes only what exists; the link stays, and so does everything else.
    QTest::newRow("a link to nothing") << QByteArray("6") << false << SetProblem::TrashFailed;
    QTest::newRow("no such number") << QByteArray("9") << false << SetProblem::Missing;
    QTest::newRow("an empty number") << QByteArray() << false << SetProblem::BadNumber;
    QTest::newRow("the trash refuses") << QByteArray("3") << true << SetProblem::TrashFailed;
}

// Deleting is never final: the file goes to the desktop's trash, with the note that lets a
// file manager put it back where it was; when the trash refuses, the file stays.
void SetEditingTests::moveToTrash() {
    QFETCH(QByteArray, number);
    QFETCH(bool, trashBlocked);
    QFETCH(SetProblem, problem);
    WriteFile(QStringLiteral("pojmovi3.txt"), OddFiller("three"));
    MakeEntries({"link:6"}, {});
    if (trashBlocked)
        WriteFile(trash(), "not a folder");
    const QStringList before = Tree();

    const console::SetResult result = console::MoveToTrash(number.toStdString());
    QCOMPARE(result.problem, problem);
    QCOMPARE(result.reason.isEmpty(), problem == SetProblem::None);
    if (problem != SetProblem::None) {
        QCOMPARE(Tree(), before);
        return;
    }
    const QString name = QStringLiteral("pojmovi%1.txt").arg(QString::fromLatin1(number));
    QStringList after = before;
    after.removeOne(name + QStringLiteral(" 441"));
    QCOMPARE(Tree(), after);
    QCOMPARE(Contents(trash() + QStringLiteral("/files/") + name), OddFiller("three"));
    const QByteArray info =
        Contents(trash() + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo"));
    QVERIFY2(info.contains("Path=" + QFile::encodeName(QDir::current().absoluteFilePath(name))),
             info.constData());
}

void SetEditingTests::buttons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<QStringList>("folder"); // before: 1=f1, 2=f2, 4=f4
    QTest::addColumn<QStringList>("trashed");
    const QStringList before = {"1=f1", "2=f2", "4=f4"};
    QTest::newRow("new, the free number proposed")
        << "set:new"
        << "" << QStringList{"3", "fill"} << QStringList{"input:3", "editor:Asocijacija 3 (nova)"}
        << QStringList{"1=f1", "2=f2", "3=e", "4=f4"} << QStringList();
    QTest::newRow("new, another free number")
        << "set:new"
        << "" << QStringList{"10", "fill"} << QStringList{"input:3", "editor:Asocijacija 10 (nova)"}
        << QStringList{"1=f1", "10=e", "2=f2", "4=f4"} << QStringList();
    QTest::newRow("new, a taken number")
        << "set:new"
        << "" << QStringList{"2"} << QStringList{"input:3", "box:Asocijacija 2 vec postoji."}
        << before << QStringList();
    QTest::newRow("new, a character no file name holds")
        << "set:new"
        << "" << QStringList{QString::fromUtf8("ж")}
        << QStringList{"input:3", QString::fromUtf8(
                                      "box:Broj \"ж\" ima znak koji ime datoteke ne moze imati.")}
        << before << QStringList();
    QTest::newRow("new, into another folder")
        << "set:new"
        << "" << QStringList{"../3"}
        << QStringList{"input:3", "box:Nije uspelo: \"../3\" nije broj asocijacije."} << before
        << QStringList();
    QTest::newRow("new, cancelled")
        << "set:new"
        << "" << QStringList{"cancel"} << QStringList{"input:3"} << before << QStringList();
    QTest::newRow("edit, saved") << "set:edit"
                                 << "2" << QStringList{"fill"}
                                 << QStringList{"editor:Asocijacija 2"}
                                 << QStringList{"1=f1", "2=e", "4=f4"} << QStringList();
    QTest::newRow("edit, closed") << "set:edit"
                                  << "2" << QStringList{"close"}
                                  << QStringList{"editor:Asocijacija 2"} << before << QStringList();
    QTest::newRow("duplicate") << "set:duplicate"
                               << "4" << QStringList{"3"} << QStringList{"input:3"}
                               << QStringList{"1=f1", "2=f2", "3=f4", "4=f4"} << QStringList();
    QTest::newRow("duplicate over a taken number")
        << "set:duplicate"
        << "4" << QStringList{"1"}
        << QStringList{"input:3", "box:Nije uspelo: asocijacija 1 vec postoji."} << before
        << QStringList();
    QTest::newRow("renumber") << "set:renumber"
                              << "1" << QStringList{"7"} << QStringList{"input:3"}
                              << QStringList{"2=f2", "4=f4", "7=f1"} << QStringList{"pojmovi1.txt"};
    QTest::newRow("renumber, cancelled")
        << "set:renumber"
        << "1" << QStringList{"cancel"} << QStringList{"input:3"} << before << QStringList();
    QTest::newRow("to the trash, yes")
        << "set:trash"
        << "2" << QStringList{"Da"} << QStringList{"box:Premestiti asocijaciju 2 u smece?"}
        << QStringList{"1=f1", "4=f4"} << QStringList{"pojmovi2.txt"};
    QTest::newRow("to the trash, no")
        << "set:trash"
        << "2" << QStringList{"Ne"} << QStringList{"box:Premestiti asocijaciju 2 u smece?"}
        << before << QStringList();
}

// Each button from the click to the folder: what it asks, what it proposes, what it
// writes and what goes to the trash.
void SetEditingTests::buttons() {
    QFETCH(QString, button);
    QFETCH(QString, chosen);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, seen);
    QFETCH(QStringList, folder);
    QFETCH(QStringList, trashed);
    for (const QByteArray number : {"1", "2", "4"})
        WriteFile(QStringLiteral("pojmovi%1.txt").arg(QString::fromLatin1(number)),
                  FileOf(Terms("f" + number)));
    console::SetButtons buttons([&]() -> std::optional<AnsiString> {
        if (chosen.isEmpty())
            return std::nullopt;
        return chosen.toStdString();
    });
    buttons.show();

    ModalScript script(steps);
    buttons.findChild<QPushButton*>(button)->click();
    QCOMPARE(script.seen, seen);
    QCOMPARE(FolderState(), folder);
    QCOMPARE(QDir(trash() + QStringLiteral("/files")).entryList(QDir::Files), trashed);
    QCOMPARE(Tree().filter(QStringLiteral("pojmovi")).size(), Tree().size()); // nothing else
}

// Edit, duplicate, renumber and trash act on the chosen association, so they wait for one,
// and say which it is.
void SetEditingTests::buttonsNeedAChoice() {
    std::optional<AnsiString> chosen;
    console::SetButtons buttons([&] { return chosen; });
    const QStringList names = {"set:edit", "set:duplicate", "set:renumber", "set:trash"};
    for (const QString& name : names)
        QVERIFY2(!buttons.findChild<QPushButton*>(name)->isEnabled(), qPrintable(name));
    QVERIFY(buttons.findChild<QPushButton*>(QStringLiteral("set:new"))->isEnabled());
    QCOMPARE(buttons.findChild<QLabel*>(QStringLiteral("set:chosen"))->text(),
             QStringLiteral("Asocijacija:"));
    chosen.emplace(std::size_t(1), '1');
    buttons.ChosenChanged();
    QCOMPARE(buttons.findChild<QLabel*>(QStringLiteral("set:chosen"))->text(),
             QStringLiteral("Asocijacija 1:"));
    for (const QString& name : names)
        QVERIFY2(buttons.findChild<QPushButton*>(name)->isEnabled(), qPrintable(name));
    chosen.reset();
    buttons.ChosenChanged();
    QVERIFY(!buttons.findChild<QPushButton*>(QStringLiteral("set:trash"))->isEnabled());
}

WIDGET_TEST_MAIN(SetEditingTests)
#include "tst_set_editing.moc"
