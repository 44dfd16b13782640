// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's set against zazezovovad-set itself: the list it shows, and import, export
// and the judges' PDF through its own buttons and file dialogs.

#include "Fixture.h"

#include "console/AssociationList.h"
#include "console/SetTransfer.h"
#include "store/WholeFileSave.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <memory>
#include <sys/stat.h>

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The association files of a folder, each with its bytes.
QMap<QString, QByteArray> AssociationFiles(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList({"pojmovi*.txt"}, QDir::Files))
        files[name] = Contents(QDir(folder).filePath(name));
    return files;
}

// An association whose terms need what a CSV must get right: quotes, separators, an
// empty term, twenty letters with diacritics.
QByteArray FileOfNumber(const QString& number) {
    QByteArrayList terms = Terms("t" + number.toUtf8());
    terms[0] = "say \"hi\", then; go";
    terms[5] = "";
    terms[16] = QByteArray(20, '\x9A');                    // š
    terms[20] = "\xC8\xC6\x8A\x8E\xD0 " + number.toUtf8(); // ČĆŠŽĐ
    return FileOf(terms);
}

// The folder's entries in a short notation: "3" a file of association 3, "ro:3" one
// nobody may write, "dir:3" a folder of that name, "link:3" a symbolic link to nothing.
void MakeEntries(const QStringList& entries) {
    for (const QString& entry : entries) {
        const QString number = entry.contains(':') ? entry.section(':', 1) : entry;
        const QString name = "pojmovi" + number + ".txt";
        if (entry.startsWith("dir:")) {
            QVERIFY(QDir().mkdir(name));
            continue;
        }
        if (entry.startsWith("link:")) {
            QVERIFY(QFile::link("nowhere.txt", name));
            continue;
        }
        WriteFile(name, FileOfNumber(number));
        if (entry.startsWith("ro:"))
            QCOMPARE(chmod(QFile::encodeName(name).constData(), 0444), 0);
    }
}

struct Run {
    int status = -1;
    QByteArray err;
};

Run RunSet(const QString& folder, const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(ZAZ_SET_PROGRAM, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitCode(), process.readAllStandardError()};
}

// Answers the modal windows that open one after another, each with the next step: a
// file dialog with the path to choose, a message box with its standard button of that
// name ("Ok", "Yes", "No"). Keeps each message box's text; a window that comes with no
// step left is rejected, so a surplus one never hangs the test.
class ModalScript {
public:
    explicit ModalScript(QStringList steps) : steps_(std::move(steps)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { answer(); });
        poll_.start(5);
    }
    QStringList said;

private:
    void answer() {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !window->isVisible() || window == last_)
            return;
        last_ = window;
        const QString step = steps_.isEmpty() ? QString() : steps_.takeFirst();
        if (auto* files = qobject_cast<QFileDialog*>(window)) {
            if (step.isEmpty())
                return files->reject();
            files->selectFile(step);
            static_cast<QDialog*>(files)->accept(); // QFileDialog hides it, not its work
        } else if (auto* box = qobject_cast<QMessageBox*>(window)) {
            said << box->text();
            const QMap<QString, QMessageBox::StandardButton> buttons = {
                {"Ok", QMessageBox::Ok}, {"Yes", QMessageBox::Yes}, {"No", QMessageBox::No}};
            if (QAbstractButton* named = box->button(buttons.value(step, QMessageBox::NoButton)))
                return named->click();
            box->reject();
        }
    }

    QStringList steps_;
    QPointer<QWidget> last_;
    QTimer poll_;
};

} // namespace

class SetTransferTests : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QString oldCwd_;
    QByteArray oldHome_ = qgetenv("HOME");
    std::unique_ptr<console::SetTransfer> transfer_;

    QString path(const QString& name) const { return dir_->filePath(name); }

    // Clicks a button of the console's set transfer, answering what it asks with steps.
    QStringList click(const QString& button, const QStringList& steps) {
        ModalScript script(steps);
        auto* pushed = transfer_->findChild<QPushButton*>(button);
        if (!pushed)
            qFatal("no button %s", qPrintable(button));
        pushed->click();
        return script.said;
    }

private slots:
    // Each test has a working folder, an empty one to import into and a home of its own.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        for (const char* folder : {"work", "empty", "home"})
            QVERIFY(QDir(dir_->path()).mkdir(folder));
        qputenv("HOME", QFile::encodeName(path("home")));
        oldCwd_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(path("work")));
        transfer_ = std::make_unique<console::SetTransfer>();
        transfer_->show();
    }

    void cleanup() {
        transfer_.reset();
        QDir::setCurrent(oldCwd_);
        qputenv("HOME", oldHome_);
        dir_.reset();
    }

    // The console lists a folder as zazezovovad-set lists it: the same entries, in the
    // same order.
    void listAgreesWithProgram() {
        MakeEntries({"10", "2", "02", "-1", "0", "99999999999999999999", "abc", "", " 3", "+4",
                     "1.5", "ro:4", "dir:5", "link:6", "\u010D"});
        for (const char* name : {"pojmovi\xFF.txt", "Pojmovi3.txt", "pojmovi3.txt.bak"})
            std::ofstream(name) << "not UTF-8, or not an association's name";
        const QStringList expected = {
            "-1", "0",  "02", "2",   "4",   "5",     "6", "10", "99999999999999999999",
            " 3", "+4", "",   "1.5", "abc", "\u010D"};

        console::AssociationList list;
        for (const QString& name : console::AssociationNames())
            list.Refresh(name);
        QStringList listed;
        for (const console::AssociationEntry& entry : list.Entries())
            listed << entry.number;
        QCOMPARE(listed, expected);

        QProcess program;
        program.start(ZAZ_SET_PROGRAM, {"list"});
        QVERIFY(program.waitForFinished(60000));
        QStringList numbers;
        for (const QString& line : QString::fromUtf8(program.readAllStandardOutput()).split('\n'))
            if (!line.isEmpty())
                numbers << line.section('\t', 0, 0);
        QCOMPARE(numbers, expected);
    }

    // Exported from the console, imported by the console into an empty folder: the same
    // files, byte for byte. The console exports what zazezovovad-set exports, the same
    // bytes, leaving out what an import could not take back, and the program imports it.
    void exportThenImport_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("exported");
        QTest::addColumn<QString>("leftOut");
        QTest::newRow("numbers of digits")
            << QStringList{"10", "1", "03", "2"} << QStringList{"1", "2", "03", "10"} << "";
        QTest::newRow("a name of letters, pojmovia.txt")
            << QStringList{"a", "1"} << QStringList{"1"}
            << "Izostavljeno:\npojmovia.txt: broj nije od cifara";
        QTest::newRow("read-only, folder, below zero")
            << QStringList{"dir:5", "ro:4", "-1"} << QStringList{"4"}
            << "Izostavljeno:\npojmovi-1.txt: broj nije od cifara\n"
               "pojmovi5.txt: nije obicna datoteka";
    }

    void exportThenImport() {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, exported);
        QFETCH(QString, leftOut);
        MakeEntries(entries);
        const QString csv = path("home/set.csv");
        QCOMPARE(click("export", {csv, "Ok"}),
                 leftOut.isEmpty() ? QStringList() : QStringList{leftOut});

        const Run program = RunSet(path("work"), {"export", path("home/program.csv")});
        QCOMPARE(program.status, leftOut.isEmpty() ? 0 : 1);
        QCOMPARE(Contents(csv), Contents(path("home/program.csv")));

        QVERIFY(QDir::setCurrent(path("empty")));
        QCOMPARE(click("import", {csv, "Ok"}),
                 QStringList{"Citano kao UTF-8.\nUpisano: " + exported.join(", ")});
        QMap<QString, QByteArray> expected;
        for (const QString& number : exported)
            expected["pojmovi" + number + ".txt"] = FileOfNumber(number);
        QCOMPARE(AssociationFiles(path("empty")), expected);

        const Run imported = RunSet(path("home"), {"-C", path("home"), "import", csv});
        QCOMPARE(imported.err, QByteArray());
        QCOMPARE(imported.status, 0);
        QCOMPARE(AssociationFiles(path("home")), expected);
    }

    // An import whose numbers exist asks first: "No" writes nothing at all.
    void importAsksBeforeReplacing_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<bool>("replaced");
        const QString asked = "Neki brojevi vec postoje, ili se od postojecih razlikuju samo "
                              "nulama s pocetka (7 i 07). Ipak upisati i zameniti postojece?";
        QTest::newRow("yes") << "Yes" << QStringList{asked, "Citano kao UTF-8.\nUpisano: 1, 2"}
                             << true;
        QTest::newRow("no") << "No"
                            << QStringList{asked, "red 2, kolona broj: pojmovi1.txt vec postoji"}
                            << false;
    }

    void importAsksBeforeReplacing() {
        QFETCH(QString, answer);
        QFETCH(QStringList, said);
        QFETCH(bool, replaced);
        MakeEntries({"1", "2"});
        const QString csv = path("home/set.csv");
        QCOMPARE(click("export", {csv}), QStringList());
        QVERIFY(QDir::setCurrent(path("empty")));
        WriteFile("pojmovi1.txt", "old");
        QCOMPARE(click("import", {csv, answer, "Ok"}), said);
        QCOMPARE(Contents("pojmovi1.txt"), replaced ? FileOfNumber("1") : QByteArray("old"));
        QCOMPARE(QFile::exists("pojmovi2.txt"), replaced);
    }

    // The judges' PDF holds every association it can read, whatever its number, and names
    // those it leaves out.
    void printWritesPdf_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("numbers, letters, read-only, a folder")
            << QStringList{"a", "1", "ro:2", "dir:3"} << QStringList{"1", "2", "a"}
            << QStringList{"Izostavljeno:\npojmovi3.txt: nije obicna datoteka"};
        QTest::newRow("nothing to print")
            << QStringList{"dir:3"} << QStringList() << QStringList{"Nema asocijacija za stampu."};
    }

    void printWritesPdf() {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, printed);
        QFETCH(QStringList, said);
        MakeEntries(entries);
        const QString pdf = path("home/odgovori.pdf");
        QCOMPARE(click("print", {pdf, "Ok"}), said);
        QCOMPARE(QFile::exists(pdf), !printed.isEmpty());
        if (printed.isEmpty())
            return;
        QVERIFY(Contents(pdf).startsWith("%PDF-"));
        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY2(pdftotext.waitForFinished(30000), "pdftotext (poppler-utils) must be installed");
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        for (const QString& number : printed) {
            QVERIFY2(text.contains("Asocijacija " + number), qPrintable(number));
            QVERIFY2(text.contains(QString::fromUtf8("ČĆŠŽĐ ") + number), qPrintable(number));
        }
    }

    // A file that cannot be written is told, with why, and nothing is left of it; an
    // old file stays whole: on a full disk, and aimed at an association file.
    void unwritableTargetIsTold_data() {
        QTest::addColumn<bool>("print");
        QTest::addColumn<QString>("target"); // in home
        QTest::addColumn<QString>("why");
        QTest::newRow("export") << false << "missing/set.out"
                                << "No such file or directory";
        QTest::newRow("print") << true << "missing/set.out"
                               << "No such file or directory";
        QTest::newRow("export, full disk") << false << "old.csv"
                                           << "disk je pun";
        QTest::newRow("print, full disk") << true << "old.pdf"
                                          << "disk je pun";
        QTest::newRow("export over an association") << false << "pojmovi1.txt"
                                                    << "to je ime datoteke asocijacije";
        QTest::newRow("print over an association") << true << "pojmovi1.txt"
                                                   << "to je ime datoteke asocijacije";
    }

    void unwritableTargetIsTold() {
        QFETCH(bool, print);
        QFETCH(QString, target);
        QFETCH(QString, why);
        MakeEntries({"1"});
        const QString file = path("home/" + target);
        const bool old = !target.startsWith("missing/");
        if (old)
            WriteFile(file, "old");
        store::wholeFileRoomForTests = 100;
        ModalScript script({"Ok"});
        if (print)
            transfer_->Print(file);
        else
            transfer_->Export(file);
        store::wholeFileRoomForTests = SIZE_MAX;
        QCOMPARE(script.said, QStringList{"Datoteka " + file + " se ne moze zapisati: " + why});
        if (old)
            QCOMPARE(Contents(file), QByteArray("old"));
        else
            QVERIFY(!QFile::exists(file));
    }
};

WIDGET_TEST_MAIN(SetTransferTests)
#include "tst_set_transfer.moc"
