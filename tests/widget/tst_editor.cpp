// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The association editor (F8): writing, reading and its failures.
#include "Fixture.h"

#include "dialogs/Unit2.h"

#include <QApplication>
#include <QByteArrayList>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

const QString OpenError = "Greska otvaranja datoteke1 !!!";
const QString WriteError = "Greska pisanja u datoteku !!!";

const QByteArrayList Placeholders = {"A1", "A2", "A3", "A4", "B1", "B2", "B3",
                                     "B4", "C4", "C3", "C2", "C1", "D4", "D3",
                                     "D2", "D1", "A",  "B",  "C",  "D",  "R"};

QByteArray Bytes(const AnsiString& text) {
    return QByteArray::fromStdString(text);
}

const QByteArray OldFile = FileOf(Terms("OLD"));

QByteArrayList BoxTexts() {
    QByteArrayList texts;
    for (TEdit* box : Form2->TermBoxes())
        texts << Bytes(box->Text());
    return texts;
}

void SetBoxTexts(const QByteArrayList& texts) {
    const auto boxes = Form2->TermBoxes();
    for (std::size_t k = 0; k < boxes.size(); ++k)
        boxes[k]->SetText(texts[int(k)].toStdString());
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Everything under the working folder, hidden files included, so that a left-over
// temporary or a file in a subfolder shows.
QStringList Tree() {
    QStringList paths;
    QDirIterator it(".", QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next().mid(2);
    paths.sort();
    return paths;
}

// Whether the control holds the editor's focus, the one it has whenever the window
// is active: other windows of the program may take the activation meanwhile.
bool HasFocus(const TControl* control) {
    return Form2->Widget()->focusWidget() == control->Widget();
}

// Answers every message box that opens while it lives and keeps its text, so that
// a handler showing no box leaves no pending answer behind and one showing an
// unexpected box fails the comparison instead of hanging the test.
class MessageWatch {
public:
    MessageWatch() {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            texts << box->text();
            folders << Tree();
            box->button(QMessageBox::Ok)->click();
        });
        poll_.start(5);
    }
    QStringList texts;
    QList<QStringList> folders; // the working folder while each box was open

private:
    QTimer poll_;
};

// Makes writes past a file size fail as on a full disk, until it goes out of scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, old_.rlim_max};
        ok = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldHandler_);
    }
    bool ok = false;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

} // namespace

class TestEditor : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roundTrip();
    void writeResetsBoxes();
    void numberNamesTheFile_data();
    void numberNamesTheFile();
    void shortFile_data();
    void shortFile();
    void failedRead_data();
    void failedRead();
    void refusedWrite_data();
    void refusedWrite();
    void fullDisk_data();
    void fullDisk();
    void reopenKeepsText();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString oldCwd_;
};

// Each test works in a folder of its own, with the editor shown as the user sees it.
void TestEditor::init() {
    FreshProgram();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    oldCwd_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_->path()));
    Form2->Show();
}

void TestEditor::cleanup() {
    QDir::setCurrent(oldCwd_);
    dir_.reset();
}

void TestEditor::roundTrip() {
    // A file whose filler is not spaces, read first: the record buffer then holds
    // its bytes, which a write must not carry into record 1.
    QByteArray junk;
    for (int k = 0; k < 21; ++k)
        junk += QByteArray("old\0", 4) + QByteArray(17, 'X');
    WriteFile("pojmovi9.txt", junk);
    Form2->Edit25->SetText("9");
    {
        MessageWatch watch;
        QTest::mouseClick(Form2->Button3->Widget(), Qt::LeftButton);
        QCOMPARE(watch.texts, QStringList());
    }
    QCOMPARE(BoxTexts(), QByteArrayList(21, "old"));

    // Every Serbian letter, as Windows-1250 stores them.
    const QByteArray letters("\xE8\xE6\x9A\x9E\xF0\xC8\xC6\x8A\x8E\xD0");
    QByteArrayList terms = Terms("T");
    terms[0] = letters + " 12345678 "; // 20 characters, the last a space
    terms[1] = "  lead";
    terms[2] = " both ";
    terms[3] = QByteArray(20, ' ');
    terms[4] = QByteArray();
    terms[5] = "KU\xC6\x41";
    SetBoxTexts(terms);

    // Typed: the ы has no Windows-1250 byte nor Serbian Latin letters, and the Z would be
    // a 21st character.
    Form2->Edit1->SetText("");
    TypeText(Form2->Edit1->Widget(), QString::fromUtf8("čćšžđČĆŠŽĐы"));
    QTest::keyClicks(Form2->Edit1->Widget(), " 12345678 Z");
    Form2->Edit2->SetText("");
    QTest::keyClicks(Form2->Edit2->Widget(), "  lead");
    QCOMPARE(BoxTexts(), terms);

    Form2->Edit22->SetText("7");
    {
        MessageWatch watch;
        QTest::mouseClick(Form2->Button1->Widget(), Qt::LeftButton);
        QCOMPARE(watch.texts, QStringList());
    }
    const QByteArray file = Contents("pojmovi7.txt");
    QCOMPARE(file, FileOf(terms));
    QCOMPARE(file.left(3), QByteArray("\xE8\xE6\x9A")); // č ć š, not UTF-8
    QCOMPARE(BoxTexts(), Placeholders);

    Form2->Edit25->SetText("7");
    {
        MessageWatch watch;
        QTest::mouseClick(Form2->Button3->Widget(), Qt::LeftButton);
        QCOMPARE(watch.texts, QStringList());
    }
    QCOMPARE(BoxTexts(), terms);
    QCOMPARE(Contents("pojmovi7.txt"), file); // reading never writes
}

void TestEditor::writeResetsBoxes() {
    Form2->Edit22->SetText("3");
    Form2->Edit25->SetText("5");
    SetBoxTexts(Terms("w"));
    Form2->Edit4->SetFocus();
    QVERIFY(HasFocus(Form2->Edit4));

    MessageWatch watch;
    Form2->Button1Click(nullptr);
    QCOMPARE(Contents("pojmovi3.txt"), FileOf(Terms("w")));
    QCOMPARE(BoxTexts(), Placeholders);
    QVERIFY(HasFocus(Form2->Button2));
    QCOMPARE(Form2->Edit23->Text(), "pojmovi3.txt");
    QCOMPARE(Form2->Edit22->Text(), "3");
    QCOMPARE(Form2->Edit25->Text(), "5");

    // Nothing typed in between: the second file holds the placeholders.
    Form2->Button1Click(nullptr);
    QCOMPARE(Contents("pojmovi3.txt"), FileOf(Placeholders));
    QCOMPARE(Tree(), QStringList{"pojmovi3.txt"});
    QCOMPARE(watch.texts, QStringList());
}

void TestEditor::numberNamesTheFile_data() {
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("3") << QByteArray("3") << "pojmovi3.txt";
    QTest::newRow("03, not parsed") << QByteArray("03") << "pojmovi03.txt";
    QTest::newRow("empty") << QByteArray() << "pojmovi.txt";
    // Longer than the hidden name box takes from the keyboard, kept whole.
    QTest::newRow("six digits") << QByteArray("123456") << "pojmovi123456.txt";
}

// The write and read number boxes are separate: each handler takes its own, and
// neither changes either.
void TestEditor::numberNamesTheFile() {
    QFETCH(QByteArray, number);
    QFETCH(QString, fileName);
    MessageWatch watch;
    Form2->Edit22->SetText(number.toStdString());
    SetBoxTexts(Terms("n"));
    Form2->Button1Click(nullptr);
    QCOMPARE(Tree(), QStringList{fileName});
    QCOMPARE(Contents(fileName), FileOf(Terms("n")));
    QCOMPARE(Bytes(Form2->Edit23->Text()), fileName.toUtf8());
    QCOMPARE(Form2->Edit25->Text(), "1");

    Form2->Edit25->SetText(number.toStdString());
    Form2->Edit22->SetText("8");
    Form2->Button3Click(nullptr);
    QCOMPARE(BoxTexts(), Terms("n"));
    QCOMPARE(Bytes(Form2->Edit23->Text()), fileName.toUtf8());
    QCOMPARE(Form2->Edit22->Text(), "8");
    QCOMPARE(Bytes(Form2->Edit25->Text()), number);
    QCOMPARE(watch.texts, QStringList());
}

void TestEditor::shortFile_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArrayList>("terms");
    const QByteArray spaces(20, ' ');
    QTest::newRow("0 bytes") << QByteArray() << QByteArrayList(21, spaces);
    const QByteArrayList first20 = Terms("s").mid(0, 20);
    QTest::newRow("430 bytes") << FileOf(first20) + "0123456789"
                               << first20 + QByteArrayList{"0123456789" + spaces.left(10)};
}

void TestEditor::shortFile() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArrayList, terms);
    WriteFile("pojmovi1.txt", file);
    Form2->Edit9->SetFocus();
    QVERIFY(HasFocus(Form2->Edit9));

    MessageWatch watch;
    Form2->Button3Click(nullptr);
    QCOMPARE(watch.texts, QStringList());
    QCOMPARE(BoxTexts(), terms);
    QVERIFY(HasFocus(Form2->Edit9));
}

void TestEditor::failedRead_data() {
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<QString>("existing"); // a file put there beforehand, if any
    QTest::addColumn<int>("mode");
    QTest::newRow("missing") << QByteArray("2") << QString() << 0;
    // Refused although the tests run as root, who could write it anyway.
    QTest::newRow("read-only") << QByteArray("1") << "pojmovi1.txt" << 0444;
    QTest::newRow("name with a folder") << QByteArray("a/b") << "pojmovia/b.txt" << 0644;
}

void TestEditor::failedRead() {
    QFETCH(QByteArray, number);
    QFETCH(QString, existing);
    QFETCH(int, mode);
    WriteFile("pojmovi3.txt", OldFile); // another number's file, not to be read
    if (!existing.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(existing).path()));
        WriteFile(existing, OldFile);
        QCOMPARE(chmod(QFile::encodeName(existing).constData(), mode_t(mode)), 0);
    }
    SetBoxTexts(Terms("typed"));
    Form2->Edit25->SetText(number.toStdString());
    Form2->Edit12->SetFocus();
    QVERIFY(HasFocus(Form2->Edit12));

    MessageWatch watch;
    Form2->Button3Click(nullptr);
    QCOMPARE(watch.texts, QStringList{OpenError});
    QCOMPARE(BoxTexts(), Terms("typed"));
    QCOMPARE(Bytes(Form2->Edit23->Text()), "pojmovi" + number + ".txt");
    QVERIFY(HasFocus(Form2->Edit12));
}

void TestEditor::refusedWrite_data() {
    QTest::addColumn<QByteArray>("number");
    QTest::newRow("into a folder") << QByteArray("a/b");
    QTest::newRow("backslash") << QByteArray("..\\x");
    QTest::newRow("read-only file") << QByteArray("1");
}

void TestEditor::refusedWrite() {
    QFETCH(QByteArray, number);
    // The folder that "a/b" would lead into, so that only a refusal keeps it empty.
    QVERIFY(QDir().mkdir("pojmovia"));
    WriteFile("pojmovi1.txt", OldFile);
    QCOMPARE(chmod("pojmovi1.txt", 0444), 0);
    const QStringList before = Tree();
    SetBoxTexts(Terms("typed"));
    Form2->Edit22->SetText(number.toStdString());
    Form2->Edit15->SetFocus();
    QVERIFY(HasFocus(Form2->Edit15));

    MessageWatch watch;
    Form2->Button1Click(nullptr);
    QCOMPARE(watch.texts, QStringList{OpenError});
    QCOMPARE(Tree(), before);
    QCOMPARE(Contents("pojmovi1.txt"), OldFile);
    QCOMPARE(BoxTexts(), Terms("typed"));
    QCOMPARE(Bytes(Form2->Edit23->Text()), "pojmovi" + number + ".txt");
    QVERIFY(HasFocus(Form2->Edit15));
}

void TestEditor::fullDisk_data() {
    QTest::addColumn<int>("limit"); // the largest file the process may write, in bytes
    QTest::addColumn<bool>("written");
    QTest::newRow("no room") << 0 << false;
    QTest::newRow("room for 100 bytes") << 100 << false;
    QTest::newRow("room for 440 bytes") << 440 << false;
    QTest::newRow("room for 441 bytes") << 441 << true;
}

void TestEditor::fullDisk() {
    QFETCH(int, limit);
    QFETCH(bool, written);
    WriteFile("pojmovi1.txt", OldFile);
    SetBoxTexts(Terms("typed"));
    Form2->Edit6->SetFocus();
    QVERIFY(HasFocus(Form2->Edit6));

    MessageWatch watch;
    {
        const FileSizeLimit full{rlim_t(limit)};
        QVERIFY(full.ok);
        Form2->Button1Click(nullptr);
    }
    const QStringList onlyTheFile{"pojmovi1.txt"};
    QCOMPARE(Tree(), onlyTheFile);
    if (written) {
        QCOMPARE(watch.texts, QStringList());
        QCOMPARE(Contents("pojmovi1.txt"), FileOf(Terms("typed")));
        QCOMPARE(BoxTexts(), Placeholders);
        QVERIFY(HasFocus(Form2->Button2));
    } else {
        QCOMPARE(watch.texts, QStringList{WriteError});
        QCOMPARE(watch.folders.value(0), onlyTheFile); // nothing half-written meanwhile
        QCOMPARE(Contents("pojmovi1.txt"), OldFile);
        QCOMPARE(BoxTexts(), Terms("typed"));
        QVERIFY(HasFocus(Form2->Edit6));
    }
}

// Closing only hides the editor: the next showing finds the half-typed association.
void TestEditor::reopenKeepsText() {
    Form2->Hide();
    WhenModalOpens([](QWidget*) {
        Form2->Edit3->SetText("");
        TypeText(Form2->Edit3->Widget(), QString::fromUtf8("nešto"));
        QTest::mouseClick(Form2->Button2->Widget(), Qt::LeftButton);
    });
    Form2->ShowModal();
    QVERIFY(!Form2->Visible());

    QByteArray seen;
    WhenModalOpens([&seen](QWidget*) {
        seen = Bytes(Form2->Edit3->Text());
        Form2->Widget()->close(); // as the title bar's close button does
    });
    Form2->ShowModal();
    QVERIFY(!Form2->Visible());
    QCOMPARE(seen, QByteArray("ne\x9Ato"));
    QCOMPARE(Bytes(Form2->Edit3->Text()), QByteArray("ne\x9Ato"));
    QCOMPARE(Bytes(Form2->Edit4->Text()), QByteArray("A4"));
}

WIDGET_TEST_MAIN(TestEditor)
#include "tst_editor.moc"
