// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// zazezovovad-set run in temporary folders: its output, exit status and the files it makes.
#include "AssociationBytes.h"
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs the program in a UTF-8 locale, or in the one given.
Run RunSet(const QString& folder, const QStringList& arguments,
           const QString& locale = QStringLiteral("C.UTF-8")) {
    // Goes through RunProgram, so output is decoded as UTF-8 and the run is limited to a minute.
    RunSetting setting;
    setting.folder = folder;
    setting.locale = locale;
    return RunProgram(QStringLiteral(ZAZ_SET_PROGRAM), arguments, setting);
}

// Hidden files are included, so a leftover dot file would also make the empty-folder checks fail.
QStringList Names(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// 21 terms named as the editor's boxes, in lower case: "a1" ... "c4" ... "r".
QByteArrayList BoxTerms() {
    // Record k gets the name of the box it fills, which shows the stored order: A and B clues from
    // 1 to 4, C and D clues from 4 down to 1, then the four column solutions and the final one.
    // Record 8 is therefore C4 and record 13 is D3.
    return QByteArray("a1 a2 a3 a4 b1 b2 b3 b4 c4 c3 c2 c1 d4 d3 d2 d1 a b c d r").split(' ');
}

// The list is taken by value, so the caller's list is untouched and calls can nest to change two
// records.
QByteArrayList With(QByteArrayList terms, int record, const QByteArray& term) {
    terms[record] = term;
    return terms;
}

} // namespace

// init gives each test function a fresh temporary folder and cleanup deletes it; the program runs
// with that folder as its working folder, so files written through Path are exactly what it sees.
class TestSetCommand : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder_;

    QString Path(const QString& name) const { return folder_->filePath(name); }

private slots:
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }
    void cleanup() { folder_.reset(); }

    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output"); // standard output, then standard error

        // The help row only needs the import usage line somewhere in the output.
        QTest::newRow("help") << QStringList{"--help"} << 0 << "import [--replace] DAT.csv";
        QTest::newRow("no command") << QStringList{} << 2 << "nedostaje komanda";
        QTest::newRow("unknown command") << QStringList{"play"} << 2 << "pogresna komanda";
        QTest::newRow("show without a number") << QStringList{"show"} << 2 << "pogresna komanda";
        QTest::newRow("import without a file")
            << QStringList{"import", "--replace"} << 2 << "pogresna komanda";
        // A number that names no file fails with 1 and names the file it maps to: 99 becomes
        // pojmovi99.txt.
        QTest::newRow("show a missing number")
            << QStringList{"show", "99"} << 1 << "pojmovi99.txt: ne moze se otvoriti";
        QTest::newRow("export a missing number")
            << QStringList{"export", "set.csv", "7"} << 1 << "pojmovi7.txt: ne moze se otvoriti";
        QTest::newRow("import a missing file")
            << QStringList{"import", "set.csv"} << 1 << "ne moze se otvoriti set.csv";
        QTest::newRow("check an empty folder")
            << QStringList{"check"} << 0 << "datoteka: 0, sa problemima: 0";
        QTest::newRow("print nothing")
            << QStringList{"print", "set.pdf"} << 1 << "nema asocijacija za stampu";
        // -C is accepted after the command as well as before, so this row and the next expect the
        // same error.
        QTest::newRow("a folder that is not there")
            << QStringList{"-C", "nowhere", "list"} << 1 << "nowhere: No such file or directory";
        QTest::newRow("the folder after the command")
            << QStringList{"list", "-C", "nowhere"} << 1 << "nowhere: No such file or directory";
        // The trailing newline makes sure nothing else follows the version on its line;
        // ZAZ_VERSION, like ZAZ_SET_PROGRAM, is a macro from outside this file.
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << "zazezovovad-set " ZAZ_VERSION "\n";
        QTest::newRow("an unknown option")
            << QStringList{"list", "--all"} << 2 << "nepoznata opcija all";
        QTest::newRow("-C without a folder")
            << QStringList{"-C"} << 2 << "posle -C nedostaje fascikla";
        QTest::newRow("--replace beside another command")
            << QStringList{"export", "--replace", "set.csv"} << 2 << "--replace ide samo uz import";
        // After --, "-1" is taken as a number and mapped to pojmovi-1.txt instead of being
        // rejected as an option.
        QTest::newRow("a number after --")
            << QStringList{"show", "--", "-1"} << 1 << "pojmovi-1.txt: ne moze se otvoriti";
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, output);
        const Run run = RunSet(folder_->path(), arguments);
        // Matched as a substring of both streams joined, so a row need not say which stream
        // carries its message.
        QVERIFY2((run.out + run.err).contains(output), qPrintable(run.out + run.err));
        QCOMPARE(run.status, status);
        // Every row, help and version included, must leave the temporary folder empty.
        QCOMPARE(Names(folder_->path()), QStringList()); // a failed command leaves nothing
    }

    // The whole output of check for one file, and its exit status.
    void check_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("problems");

        // The expectations below take Terms("T") to give T1 to T21 in records 0 to 20, and FileOf
        // to give 441 bytes.
        const QByteArray good = FileOf(Terms("T"));
        QTest::newRow("as the editor writes it") << good << false << "";
        // Sizes one byte under or over 441 are reported with the actual size.
        QTest::newRow("440 bytes")
            << good.left(440) << false << "velicina 440 bajtova umesto 441\n";
        QTest::newRow("442 bytes") << good + "x" << false << "velicina 442 bajtova umesto 441\n";
        QTest::newRow("placeholder of A2") << FileOf(With(Terms("T"), 1, "A2")) << false
                                           << "A2: ostala je oznaka polja iz editora\n";
        // C clues are stored from 4 down, so record 8 holds box C4 and its own label is what is
        // caught.
        QTest::newRow("placeholder of C4, the ninth record")
            << FileOf(With(Terms("T"), 8, "C4")) << false
            << "C4: ostala je oznaka polja iz editora\n";
        // C1 in C4's record is not that box's label, so it counts as an ordinary term.
        QTest::newRow("another box's placeholder is a term")
            << FileOf(With(Terms("T"), 8, "C1")) << false << "";
        QTest::newRow("empty final solution")
            << FileOf(With(Terms("T"), 20, "")) << false << "R: prazan pojam\n";
        // Twenty spaces, the record's padding, count as empty; so do no-break spaces mixed with a
        // space in the next row.
        QTest::newRow("spaces only, as the file pads a record")
            << FileOf(With(Terms("T"), 13, QByteArray(20, ' '))) << false << "D3: prazan pojam\n";
        QTest::newRow("no-break spaces and a space")
            << FileOf(With(Terms("T"), 2, "\xA0 \xA0")) << false << "A3: prazan pojam\n";
        // The final box's leftover label is caught under either editor's name for it, Konacno or
        // R.
        QTest::newRow("the console editor's name of the final box")
            << FileOf(With(Terms("T"), 20, "Konacno")) << false
            << "R: ostala je oznaka polja iz editora\n";
        QTest::newRow("the game editor's R in the final box")
            << FileOf(With(Terms("T"), 20, "R")) << false
            << "R: ostala je oznaka polja iz editora\n";
        // Spaces around a real term are no problem.
        QTest::newRow("a term with spaces around it")
            << FileOf(With(Terms("T"), 13, " x ")) << false << "";
        // The message names the box and gives the byte in hex; a tab in the next row is rejected
        // the same way.
        QTest::newRow("a byte Windows-1250 leaves empty")
            << FileOf(With(Terms("T"), 6, "x\x81y")) << false
            << "B3: bajt 0x81 nije znak Windows-1250\n";
        QTest::newRow("a tabulator") << FileOf(With(Terms("T"), 15, "x\ty")) << false
                                     << "D1: bajt 0x09 nije znak Windows-1250\n";
        // Overwriting the first 21 bytes keeps the size at 441 but leaves record A1 with no zero
        // byte, consistent with 21 records of 21 bytes each.
        QTest::newRow("a record without its zero")
            << QByteArray(21, 'x') + good.mid(21) << false << "A1: zapis nema zavrsnu nulu\n";
        QTest::newRow("read-only") << good << true
                                   << "igra je ne moze otvoriti (samo za citanje ili ime bez "
                                      "Windows-1250)\n";
    }
    // Builds the expected output from the row: each problem line prefixed with the file name, then
    // the summary, which counts the file as having problems if any line was given; the exit status
    // follows the same rule.
    void check() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readOnly);
        QFETCH(QString, problems);
        WriteFile(Path("pojmovi7.txt"), bytes);
        if (readOnly)
            QVERIFY(chmod(QFile::encodeName(Path("pojmovi7.txt")).constData(), 0444) == 0);
        const Run run = RunSet(folder_->path(), {"check"});
        QString expected;
        for (const QString& problem : problems.split('\n', Qt::SkipEmptyParts))
            expected += "pojmovi7.txt: " + problem + '\n';
        expected +=
            QStringLiteral("datoteka: 1, sa problemima: %1\n").arg(problems.isEmpty() ? 0 : 1);
        QCOMPARE(run.out, expected);
        QCOMPARE(run.status, problems.isEmpty() ? 0 : 1);
    }

    // Lines come in the order of the numbers' values, not by name: 02 and 2 both have value 2, 02
    // comes first, 10 follows, and a name that is no number, x, is last.
    void listInNumberOrder() {
        WriteFile(Path("pojmovi10.txt"), FileOf(Terms("X")));
        // Record 20 is written in Windows-1250 and must come out as UTF-8 in the listing.
        WriteFile(Path("pojmovi2.txt"), FileOf(With(Terms("Y"), 20, "KONA\xC8NO")));
        WriteFile(Path("pojmovi02.txt"), FileOf(With(Terms("Z"), 0, "")));
        WriteFile(Path("pojmovix.txt"), FileOf(Terms("W")).left(100));
        const Run run = RunSet(folder_->path(), {"list"});
        QCOMPARE(run.status, 0);
        // The short file's missing records read as twenty spaces, as in the game.
        const QString spaces(20, ' ');
        // Each line is the number, the final solution, the four column solutions joined by " | ",
        // then the first problem found or "u redu"; the last empty string is what split leaves
        // after the final newline.
        QCOMPARE(run.out.split('\n'),
                 QStringList({"02\tZ21\tZ17 | Z18 | Z19 | Z20\tA1: prazan pojam",
                              "2\tKONA\u010cNO\tY17 | Y18 | Y19 | Y20\tu redu",
                              "10\tX21\tX17 | X18 | X19 | X20\tu redu",
                              "x\t" + spaces + '\t' + QStringList(4, spaces).join(" | ") +
                                  "\tvelicina 100 bajtova umesto 441",
                              ""}));
    }

    // Every term in its cell's row, left or right, each clue a step further in.
    void showLaysOutTheBoard() {
        WriteFile(Path("pojmovi5.txt"), FileOf(BoxTerms()));
        const Run run = RunSet(folder_->path(), {"show", "5"});
        QCOMPARE(run.status, 0);
        const QStringList lines = run.out.split('\n');
        QCOMPARE(lines.value(0), QStringLiteral("Asocijacija 5 (pojmovi5.txt)"));
        // The A and B clues run from 1 to 4, then the A and B solutions, the final one alone, then
        // the C and D solutions and their clues from 4 down to 1, mirroring the top half.
        const QStringList rows = {"a1 b1", "a2 b2", "a3 b3", "a4 b4", "a b",  "r",
                                  "c d",   "c4 d4", "c3 d3", "c2 d2", "c1 d1"};
        // The first '[' moves two columns in per row, up to 8 for the solutions and 20 for the
        // final row, then back out.
        const QList<int> indents = {0, 2, 4, 6, 8, 20, 8, 6, 4, 2, 0};
        // A cell is '[', the term, padding spaces, ']'; the capture stops at the first space,
        // which works because BoxTerms holds no spaces.
        static const QRegularExpression cell(QStringLiteral("\\[(\\S*) *\\]"));
        for (int row = 0; row < rows.size(); ++row) {
            const QString line = lines.value(row + 2);
            QStringList terms;
            for (const auto& match : cell.globalMatch(line))
                terms << match.captured(1);
            QCOMPARE(terms.join(' '), rows[row]);
            QCOMPARE(line.indexOf('['), indents[row]);
        }
        QCOMPARE(lines.mid(13), QStringList({""}));
    }

    // In a terminal whose locale is not UTF-8 the letters come out in its own character
    // set: plain letters in ASCII, never UTF-8 bytes it would show as garbage.
    void outputInTheLocalesCharacterSet_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArrayList>("terms"); // clue A1 and clue B1 as shown
        QTest::newRow("UTF-8") << "C.UTF-8"
                               << QByteArrayList{"\xc4\x8c"
                                                 "a\xc5\xa1"
                                                 "a",
                                                 "\xc4\x91"
                                                 "ak"};
        QTest::newRow("ASCII") << "C" << QByteArrayList{"Casa", "dak"};
    }
    // Runs its own QProcess instead of RunSet because the output is checked as raw bytes, and
    // RunProgram would decode it as UTF-8.
    void outputInTheLocalesCharacterSet() {
        QFETCH(QString, locale);
        QFETCH(QByteArrayList, terms);
        // Records 0 and 4 are clues A1 and B1 in the stored order, both in the first board row.
        QByteArrayList written = Terms("x");
        written[0] = "\xc8"
                     "a\x9a"
                     "a"; // Čaša in Windows-1250
        written[4] = "\xf0"
                     "ak"; // đak
        WriteFile(Path("pojmovi5.txt"), FileOf(written));
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), locale);
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder_->path());
        process.start(QStringLiteral(ZAZ_SET_PROGRAM), {"show", "5"});
        QVERIFY(process.waitForFinished(60000));
        const QByteArray out = process.readAllStandardOutput();
        const QByteArray firstRow = out.split('\n').value(2);
        for (const QByteArray& term : terms)
            QVERIFY2(firstRow.contains("[" + term + " "), firstRow.constData());
        // Only in the C locale must every byte be ASCII, so the letters are shown without their
        // diacritics, as the row's terms expect.
        if (locale == "C") {
            for (char byte : out)
                QVERIFY2(static_cast<unsigned char>(byte) < 0x80, out.constData());
        }
    }

    // Written by the editor, exported, imported into an empty folder: the same files.
    void exportThenImportGivesTheSameBytes() {
        // Covers quotes, a comma and a semicolon in a term, an empty record, a record filled to
        // all 20 bytes, another box's label in record 9 (C3), spaces around terms, and a number
        // with a leading zero.
        QTemporaryDir other;
        QVERIFY(other.isValid());
        const QMap<QString, QByteArrayList> set = {
            {"1", Terms("plain")},
            {"2", With(With(Terms("q"), 0, "say \"hi\", then; go"), 20, "\xC8\xC6\x8A\x8E\xD0")},
            {"03", With(With(Terms("e"), 5, ""), 16, QByteArray(20, '\x9A'))},
            {"10", With(Terms(" spaced "), 9, "A2")},
        };
        for (auto it = set.begin(); it != set.end(); ++it)
            WriteFile(Path("pojmovi" + it.key() + ".txt"), FileOf(it.value()));
        const QString csv = other.filePath("set.csv");

        // The CSV goes to the other folder through an absolute path, so the first folder holds
        // only association files when the names are compared.
        const Run exported = RunSet(folder_->path(), {"export", csv});
        QCOMPARE(exported.out, QStringLiteral("izvezeno u %1: 1, 2, 03, 10\n").arg(csv));
        QCOMPARE(exported.status, 0);
        // -C makes the import run in the other folder, where the relative name set.csv is found.
        const Run imported = RunSet(folder_->path(), {"-C", other.path(), "import", "set.csv"});
        QCOMPARE(imported.err, QString());
        // Import reports which encoding it read the CSV as.
        QCOMPARE(imported.out, QStringLiteral("citano kao UTF-8\nupisano: 1, 2, 03, 10\n"));
        QCOMPARE(imported.status, 0);

        // The other folder must end with exactly the same files plus the CSV, each equal byte for
        // byte.
        QCOMPARE(Names(other.path()), Names(folder_->path()) << "set.csv");
        for (const QString& name : Names(folder_->path()))
            QCOMPARE(Contents(other.filePath(name)), Contents(Path(name)));
    }

    void exportsOnlyTheNumbersNamed() {
        WriteFile(Path("pojmovi1.txt"), FileOf(Terms("one")));
        WriteFile(Path("pojmovi2.txt"), FileOf(Terms("two")));
        const Run run = RunSet(folder_->path(), {"export", "set.csv", "2"});
        QCOMPARE(run.status, 0);
        const QByteArray csv = Contents(Path("set.csv"));
        // The CSV starts with a UTF-8 byte order mark and uses CRLF line ends.
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"
                               "broj,A1,A2,A3,A4,A,B1,B2,B3,B4,B,C1,C2,C3,C4,C,"
                               "D1,D2,D3,D4,D,konacno\r\n"));
        // The columns list the boxes C1 to C4, but C clues are stored from 4 down, so C1 takes
        // record 11, "two12", and C4 takes "two9".
        QVERIFY(csv.endsWith("\r\n2,two1,two2,two3,two4,two17,two5,two6,two7,two8,two18,"
                             "two12,two11,two10,two9,two19,two16,two15,two14,two13,two20,"
                             "two21\r\n"));
        // Header and one row: file 1 was left out.
        QCOMPARE(csv.count('\n'), 2);
    }

    // Without numbers, export takes what import can take back and names what it leaves.
    void exportLeavesOutWhatCannotComeBack() {
        WriteFile(Path("pojmovi1.txt"), FileOf(Terms("one")));
        WriteFile(Path("pojmovix.txt"), FileOf(Terms("ex")));
        // A folder named like an association file is left out as not a regular file.
        QVERIFY(QDir(folder_->path()).mkdir("pojmovi2.txt"));
        const Run run = RunSet(folder_->path(), {"export", "set.csv"});
        // Both files left out are named on standard error in name order, and the status is 1 even
        // though the CSV was written.
        QCOMPARE(run.err, QStringLiteral("pojmovi2.txt: nije obicna datoteka\n"
                                         "pojmovix.txt: broj nije od cifara\n"));
        QCOMPARE(run.out, QStringLiteral("izvezeno u set.csv: 1\n"));
        QCOMPARE(run.status, 1);
        // Header and the row for file 1 only.
        QCOMPARE(Contents(Path("set.csv")).count('\n'), 2);
    }

    // What is no set is refused at once, with why: a folder, a device, a fifo (without
    // waiting for a writer), a file far larger than any set.
    void importRefusesWhatIsNoSet_data() {
        QTest::addColumn<QString>("made"); // how set.csv is made
        QTest::addColumn<QString>("message");
        QTest::newRow("a folder") << "folder"
                                  << "set.csv: to je fascikla, a ne datoteka";
        QTest::newRow("/dev/zero") << "zero"
                                   << "set.csv: nije obicna datoteka";
        QTest::newRow("a fifo") << "fifo"
                                << "set.csv: nije obicna datoteka";
        QTest::newRow("1 GB, sparse")
            << "gigabyte"
            << "set.csv: datoteka je veca od 16 MiB, a nijedan skup asocijacija nije toliki";
        QTest::newRow("100 MB of commas")
            << "commas"
            << "set.csv: datoteka je veca od 16 MiB, a nijedan skup asocijacija nije toliki";
    }
    void importRefusesWhatIsNoSet() {
        QFETCH(QString, made);
        QFETCH(QString, message);
        const QByteArray path = QFile::encodeName(Path("set.csv"));
        // Each way of making set.csv: a folder; a link to /dev/zero, which never reaches
        // end-of-file; a fifo, whose open would wait for a writer; an empty file grown to 1 GiB
        // with truncate, the comma operator creating it first; 100 MB of real commas.
        if (made == "folder")
            QVERIFY(QDir(folder_->path()).mkdir("set.csv"));
        else if (made == "zero")
            QVERIFY(symlink("/dev/zero", path.constData()) == 0);
        else if (made == "fifo")
            QVERIFY(mkfifo(path.constData(), 0600) == 0);
        else if (made == "gigabyte")
            QVERIFY(truncate((WriteFile(Path("set.csv"), ""), path.constData()), 1 << 30) == 0);
        else
            WriteFile(Path("set.csv"), QByteArray(100 * 1000 * 1000, ','));
        const Run run = RunSet(folder_->path(), {"import", "set.csv"});
        // The reason follows a common prefix and a newline, on standard error.
        QCOMPARE(run.err, "ne moze se otvoriti " + message + "\n");
        QCOMPARE(run.status, 1);
    }

    // check and list fail, saying why, when the folder cannot be read (a folder one may
    // enter but not list; root is made nobody for it).
    void unreadableFolderFails_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("check") << "check";
        QTest::newRow("list") << "list";
    }
    void unreadableFolderFails() {
        QFETCH(QString, command);
        const QString locked = Path("locked");
        QVERIFY(QDir(folder_->path()).mkdir("locked"));
        WriteFile(locked + "/pojmovi1.txt", FileOf(Terms("T")));
        // 0311 lets the owner enter the folder but not list it.
        QVERIFY(chmod(QFile::encodeName(locked).constData(), 0311) == 0);
        // 0711 on the parent lets uid 65534, used when run as root, reach the locked folder.
        QVERIFY(chmod(QFile::encodeName(folder_->path()).constData(), 0711) == 0);
        QStringList arguments{"-C", locked, command};
        QString program = QStringLiteral(ZAZ_SET_PROGRAM);
        // Root ignores permission bits, so the program is run through setpriv as uid and gid 65534
        // with no groups.
        if (geteuid() == 0) {
            const QString setpriv = QStandardPaths::findExecutable("setpriv");
            if (setpriv.isEmpty())
                QSKIP("root reads any folder, and setpriv (util-linux) is not here");
            arguments = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", program} +
                        arguments;
            program = setpriv;
        }
        QProcess process;
        process.start(program, arguments);
        QVERIFY(process.waitForFinished(60000));
        // Read permission is given back so the temporary folder can be listed and removed at
        // cleanup.
        chmod(QFile::encodeName(locked).constData(), 0700);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 "fascikla se ne moze procitati: Permission denied\n");
        // Nothing reaches standard output: the failure comes before any listing.
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        QCOMPARE(process.exitCode(), 1);
    }

    // A control sequence in a file or a CSV reaches the terminal escaped, never raw.
    void controlSequencesShownEscaped_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("shown");
        QTest::newRow("list: a final solution") << QStringList{"list"} << "x\\x1B[2Jx";
        QTest::newRow("list: a name") << QStringList{"list"} << "\\x1B]0;title\\x07";
        QTest::newRow("check: a name") << QStringList{"check"} << "pojmovi\\x1B]0;title\\x07.txt";
        QTest::newRow("show: a number typed")
            << QStringList{"show", "\x1B[31m"} << "pojmovi\\x1B[31m.txt: ne moze se otvoriti";
        QTest::newRow("list: a C1 control") << QStringList{"list"} << "\\u0090";
        QTest::newRow("import: a number")
            << QStringList{"import", "set.csv"} << "los broj \"\\x1B[31m\"";
        QTest::newRow("export: a name left out")
            << QStringList{"export", "out.csv"}
            << "pojmovi\\x1B]0;title\\x07.txt: broj nije od cifara";
    }
    void controlSequencesShownEscaped() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, shown);
        // The fixtures cover a final solution with an escape sequence, a file name with one (cut
        // to 100 bytes, so list and check report it), a byte 0x90 in record 19, and a CSV whose
        // number field is an escape sequence.
        WriteFile(Path("pojmovi1.txt"), FileOf(With(Terms("T"), 20, "x\x1B[2Jx")));
        WriteFile(Path("pojmovi\x1B]0;title\x07.txt"), FileOf(Terms("N")).left(100));
        WriteFile(Path("pojmovi9.txt"), FileOf(With(Terms("C"), 19, "a\x90z")));
        WriteFile(Path("set.csv"), "broj,A1,A2,A3,A4,A,B1,B2,B3,B4,B,C1,C2,C3,C4,C,D1,D2,D3,D4,D,"
                                   "konacno\n\x1B[31m,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,"
                                   "19,20,21\n");
        const Run run = RunSet(folder_->path(), arguments);
        const QString all = run.out + run.err;
        QVERIFY2(all.contains(shown), qPrintable(all));
        // Every character that remains must be a newline, a tab or printable: no other C0 control,
        // no DEL, nothing in 0x80 to 0x9F.
        for (const QChar c : all)
            QVERIFY2(c == '\n' || c == '\t' ||
                         (c >= ' ' && c != QChar(0x7F) && (c < QChar(0x80) || c > QChar(0x9F))),
                     qPrintable(QString::number(c.unicode(), 16)));
    }

    // export and print never write over an association file, nor through a link to one.
    void exportsNeverOverAnAssociation_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("link"); // target is a link to pojmovi1.txt
        QTest::newRow("export pojmovi1.txt") << "export"
                                             << "pojmovi1.txt" << false;
        QTest::newRow("print pojmovi1.txt") << "print"
                                            << "pojmovi1.txt" << false;
        QTest::newRow("export a link to it") << "export"
                                             << "set.csv" << true;
        QTest::newRow("print a new number") << "print"
                                            << "pojmovi77.txt" << false;
    }
    void exportsNeverOverAnAssociation() {
        QFETCH(QString, command);
        QFETCH(QString, target);
        QFETCH(bool, link);
        const QByteArray association = FileOf(Terms("T"));
        WriteFile(Path("pojmovi1.txt"), association);
        if (link)
            QVERIFY(QFile::link("pojmovi1.txt", Path(target)));
        const QStringList before = Names(folder_->path());
        const Run run = RunSet(folder_->path(), {command, target});
        QCOMPARE(run.err, "greska pisanja u " + target + ": to je ime datoteke asocijacije\n");
        QCOMPARE(run.status, 1);
        // The association keeps its bytes and no file appears or goes away, not even for a number
        // with no file yet, as with pojmovi77.txt.
        QCOMPARE(Contents(Path("pojmovi1.txt")), association);
        QCOMPARE(Names(folder_->path()), before);
    }

    // On a full disk export and print fail, say so, and keep the old file whole: in a
    // tiny file system of a mount namespace of the test's own.
    void fullDiskKeepsTheOldFile_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("target");
        QTest::newRow("export") << "export"
                                << "set.csv";
        QTest::newRow("print") << "print"
                               << "odgovori.pdf";
    }
    void fullDiskKeepsTheOldFile() {
        QFETCH(QString, command);
        QFETCH(QString, target);
        const QString unshare = QStandardPaths::findExecutable("unshare");
        if (unshare.isEmpty())
            QSKIP("unshare (util-linux) is not here");
        const QString disk = Path("disk");
        QVERIFY(QDir(folder_->path()).mkdir("disk"));
        WriteFile(Path("pojmovi1.txt"), FileOf(Terms("T")));
        // Mounts 64 KiB, puts the association and an old target in, fills the rest.
        const QString script =
            R"(mount -t tmpfs -o size=64k tmpfs "$1" || exit 77
cp "$2/pojmovi1.txt" "$1/" && printf 'old' > "$1/$3" || exit 78
head -c 1000000 /dev/zero > "$1/filler" 2>/dev/null
cd "$1" && "$4" "$5" "$3"
echo "status $?"
cat "$1/$3")";
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        process.setProcessEnvironment(environment);
        // --map-root-user lets a user without privileges mount the tmpfs inside the new mount
        // namespace.
        process.start(unshare, {"--mount", "--map-root-user", "sh", "-c", script, "sh", disk,
                                folder_->path(), target, QStringLiteral(ZAZ_SET_PROGRAM), command});
        QVERIFY(process.waitForFinished(60000));
        // Any non-zero exit of the script, 77 from the mount included, skips the test.
        if (process.exitCode() == 77 || process.exitCode() != 0)
            QSKIP(qPrintable("no tmpfs of our own here: " + process.readAllStandardError()));
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 "greska pisanja u " + target + ": disk je pun\n");
        // printf wrote "old" with no newline, so the output ends right after it when the old
        // target survives.
        QVERIFY2(out.endsWith("status 1\nold"), qPrintable(out));
    }

    // The judges' sheet holds every term, diacritics as typed, two associations a page.
    void printHoldsEveryTerm() {
        const QString pdftotext = QStringLiteral(ZAZ_PDFTOTEXT);
        // A missing pdftotext fails the test instead of skipping it.
        if (pdftotext.isEmpty() || pdftotext.endsWith("NOTFOUND"))
            QFAIL("pdftotext (poppler-utils) is needed to read the PDF back");
        const QByteArray diacritics = "\xE8\xE6\x9A\x9E\xF0 \xC8\xC6\x8A\x8E\xD0"; // čćšžđ ČĆŠŽĐ
        QStringList expected;
        // Record 0 gets the diacritics plus the number, so each association has its own term;
        // record 20 gets twenty letters, a full record.
        for (const QByteArray number : {"4", "8", "15"}) {
            QByteArrayList terms = Terms("n" + number + "t");
            terms[0] = diacritics + number;
            terms[20] = QByteArray(20, 'W');
            WriteFile(Path("pojmovi" + number + ".txt"), FileOf(terms));
            expected << "Asocijacija " + number;
            for (const QByteArray& term : terms)
                expected << QString::fromUtf8(term == terms[0] ? "čćšžđ ČĆŠŽĐ" + number : term);
        }
        const Run run = RunSet(folder_->path(), {"print", "answers.pdf"});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);

        QProcess text;
        text.start(pdftotext, {"-layout", Path("answers.pdf"), "-"});
        QVERIFY(text.waitForFinished(60000));
        const QString pages = QString::fromUtf8(text.readAllStandardOutput());
        for (const QString& term : expected)
            QVERIFY2(pages.contains(term), qPrintable(term));
        // Three associations at two a page make two pages, and pdftotext ends each page with a
        // form feed.
        QCOMPARE(pages.count('\f'), 2);
    }
};

// A main with a core application and no GUI; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_GUILESS_MAIN(TestSetCommand)
#include "tst_setcommand.moc"
