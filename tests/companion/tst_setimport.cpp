// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Importing a CSV set: the bytes written for each kind of CSV, and wrong rows refused whole.
#include "AssociationBytes.h"
#include "companion/Csv.h"
#include "companion/SetImport.h"
#include "store/AssociationWriter.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/resource.h>

using namespace companion;

namespace {

// The CSV columns and, apart, the record each fills: the file keeps C and D from 4 to 1.
const QByteArrayList Columns = QByteArray("broj,A1,A2,A3,A4,A,B1,B2,B3,B4,B,C1,C2,C3,C4,C,D1,D2,"
                                          "D3,D4,D,konacno")
                                   .split(',');
// The order in which the 21 terms sit in a record: A and B run from 1 to 4, C and D from 4 to 1,
// then the four column solutions and konacno. For example, CSV column C1 becomes the 12th term.
const QByteArrayList RecordOrder = QByteArray("A1,A2,A3,A4,B1,B2,B3,B4,C4,C3,C2,C1,D4,D3,D2,D1,A,"
                                              "B,C,D,konacno")
                                       .split(',');

using Cells = QMap<QByteArray, QByteArray>;

// A row of the number and 21 cells: each given cell as raw CSV text, every other one
// its column's name in lower case.
QByteArray Row(const QByteArray& number, const Cells& given = {}, char separator = ',') {
    // The loop starts at 1 because the number fills the broj column. Row("3") gives
    // "3,a1,a2,…,konacno", 22 fields in all. Quoting given cells is the caller's job.
    QByteArray row = number;
    for (qsizetype k = 1; k < Columns.size(); ++k)
        row += separator + given.value(Columns[k], Columns[k].toLower());
    return row;
}

// All 22 names are joined with the separator. The ';' rows rely on the importer taking its
// separator from this line.
QByteArray Header(char separator = ',') {
    return Columns.join(separator);
}

// The file's bytes when the given terms (Windows-1250) replace the lower-case names.
QByteArray Expected(const Cells& given = {}) {
    // RecordOrder is walked with the same lower-case defaults as Row, so an unchanged cell maps to
    // the same text in file order before FileOf builds the bytes.
    QByteArrayList terms;
    for (const QByteArray& column : RecordOrder)
        terms << given.value(column, column.toLower());
    return FileOf(terms);
}

// "<missing>" stands in for an unreadable or absent file, so a comparison fails with visible text
// rather than matching an empty file.
QByteArray Contents(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The largest the process has been, in MiB.
long PeakMiB() {
    // ru_maxrss is a high-water mark in KiB on Linux, so dividing by 1024 gives MiB. A difference
    // of two readings is only how far a step raised the peak.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Each CsvProblem is turned into its message through Describe, so QCOMPARE prints the readable
// lines on a mismatch.
QStringList Described(const std::vector<CsvProblem>& problems) {
    QStringList lines;
    for (const CsvProblem& problem : problems)
        lines << QString::fromStdString(Describe(problem));
    return lines;
}

} // namespace

// The tests call the import, read and export code in-process. Imports write relative file names
// into the current directory, which is why each test moves into its own temporary folder.
class TestSetImport : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder_;
    // This is captured once, when the object is built, so cleanup can return to where the runner
    // started.
    QString before_ = QDir::currentPath();

private slots:
    // Each test imports into a new empty working directory.
    void init() {
        // A new QTemporaryDir per test means every directory listing below starts from an empty
        // folder.
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        QVERIFY(QDir::setCurrent(folder_->path()));
    }
    // Returning to the old directory comes before reset so the process does not sit in the folder
    // while it is being removed.
    void cleanup() {
        QDir::setCurrent(before_);
        folder_.reset();
    }

    // Each row gives the raw CSV, the one file name the import should create and its exact bytes.
    void writesTheEditorsBytes_data() {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");

        // Spreadsheets' own ways: a Windows-1250 file, empty cells and rows of separators,
        // a quote before what would be a formula.
        const QByteArray head = Header() + "\n";
        // These bytes are not valid UTF-8, so the whole file is read as Windows-1250 and they pass
        // through unchanged.
        QTest::newRow("Windows-1250, as Serbian spreadsheets save")
            << head + Row("3", {{"A", "\xE8\xE6\x9A\x9E\xF0"}, {"konacno", "\xC8\xC6\x8A"}})
            << "pojmovi3.txt"
            << Expected({{"A", "\xE8\xE6\x9A\x9E\xF0"}, {"konacno", "\xC8\xC6\x8A"}});
        // \xFF never occurs in UTF-8, which is enough to make the file count as Windows-1250.
        QTest::newRow("malformed UTF-8 is Windows-1250")
            << head + Row("3", {{"B2", "a\xFF"}}) << "pojmovi3.txt" << Expected({{"B2", "a\xFF"}});
        // ED A0 80 would encode a surrogate, which UTF-8 forbids, so the file falls back to
        // Windows-1250 as well.
        QTest::newRow("a UTF-8 surrogate is Windows-1250")
            << head + Row("3", {{"B2", "\xED\xA0\x80"}}) << "pojmovi3.txt"
            << Expected({{"B2", "\xED\xA0\x80"}});
        // Trailing empty cells beyond the 22 columns are tolerated, on the header as well as on
        // data rows.
        QTest::newRow("empty cells after every row, the header too")
            << Header() + ",,\n" + Row("3") + ",,,,\n"
            << "pojmovi3.txt" << Expected();
        // Lines made only of separators are skipped, whatever their length, even past the 22
        // columns.
        QTest::newRow("rows of separators only")
            << head + ",,,,,,,,,,\n" + Row("3") + "\n,\n,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\n"
            << "pojmovi3.txt" << Expected();
        // The extra commas after an empty konacno are not mistaken for its value.
        QTest::newRow("an empty final solution, then empty cells")
            << head + Row("3", {{"konacno", ""}}) + ",,\n"
            << "pojmovi3.txt" << Expected({{"konacno", ""}});
        // A single leading quote is dropped when, past any further quotes, the cell starts with =,
        // +, - or @. So "''-x" keeps "'-x", the inverse of the export in formulasGoOutAsText.
        QTest::newRow("a quote before a formula goes")
            << head + Row("3", {{"A1", "'=1+1"}, {"A2", "''-x"}, {"A3", "'@a"}, {"A4", "'+"}})
            << "pojmovi3.txt"
            << Expected({{"A1", "=1+1"}, {"A2", "'-x"}, {"A3", "@a"}, {"A4", "+"}});
        // Nothing formula-like follows these quotes, so they stay part of the term.
        QTest::newRow("a quote before anything else stays")
            << head + Row("3", {{"A1", "'a"}, {"A2", "''"}}) << "pojmovi3.txt"
            << Expected({{"A1", "'a"}, {"A2", "''"}});
        // A question mark after a word or a space is kept. Compare the refused row where ? comes
        // before a letter.
        QTest::newRow("a question mark after a word")
            << head + Row("3", {{"A1", "Ko je to?"}, {"A2", "? ?"}}) << "pojmovi3.txt"
            << Expected({{"A1", "Ko je to?"}, {"A2", "? ?"}});
        QTest::newRow("comma, LF") << Header() + "\n" + Row("3") + "\n"
                                   << "pojmovi3.txt" << Expected();
        // With ';' as separator, a comma is ordinary text, and CRLF ends each line.
        QTest::newRow("semicolon, CRLF, comma inside")
            << Header(';') + "\r\n" + Row("3", {{"A1", "a,b"}}, ';') + "\r\n"
            << "pojmovi3.txt" << Expected({{"A1", "a,b"}});
        // The UTF-8 byte-order mark is stripped, and a last row with no line end is still read.
        QTest::newRow("byte-order mark, no line end at the end")
            << "\xEF\xBB\xBF" + Header(';') + "\r\n" + Row("3", {}, ';') << "pojmovi3.txt"
            << Expected();
        // Quotes are removed, a doubled quote becomes one, and "" gives an empty term.
        QTest::newRow("quotes: separators, doubled quotes, empty")
            << Header() + "\n" +
                   Row("3", {{"A2", "\"x,y\""}, {"B1", "\"say \"\"hi\"\"\""}, {"C4", "\"\""}}) +
                   "\n"
            << "pojmovi3.txt" << Expected({{"A2", "x,y"}, {"B1", "say \"hi\""}, {"C4", ""}});
        QTest::newRow("quoted semicolon")
            << Header(';') + "\n" + Row("3", {{"D2", "\"a;b\""}}, ';') + "\n"
            << "pojmovi3.txt" << Expected({{"D2", "a;b"}});
        // The file is valid UTF-8, so diacritics are converted to their single Windows-1250 bytes;
        // for example, č becomes \xE8.
        QTest::newRow("diacritics")
            << Header() + "\n" + Row("3", {{"A", "čćšžđ"}, {"konacno", "ČĆŠŽĐ"}}) + "\n"
            << "pojmovi3.txt"
            << Expected({{"A", "\xE8\xE6\x9A\x9E\xF0"}, {"konacno", "\xC8\xC6\x8A\x8E\xD0"}});
        // The 20-character limit counts characters, not bytes: 20 č are 40 UTF-8 bytes but 20
        // bytes on disk. Compare the refused row of 21 characters.
        QTest::newRow("twenty characters, two bytes each in UTF-8")
            << Header() + "\n" + Row("3", {{"C1", QByteArray("č").repeated(20)}}) + "\n"
            << "pojmovi3.txt" << Expected({{"C1", QByteArray(20, '\xE8')}});
        // Blank lines are skipped, but spaces inside a cell, leading and trailing ones included,
        // are kept.
        QTest::newRow("blank lines and spaces kept")
            << Header() + "\n\n" + Row("3", {{"B", " two  words "}}) + "\n\n"
            << "pojmovi3.txt" << Expected({{"B", " two  words "}});
        // The number stays text, so 03 names pojmovi03.txt and is not turned into 3.
        QTest::newRow("a leading zero stays")
            << Header() + "\n" + Row("03") << "pojmovi03.txt" << Expected();
    }
    // The false argument asks not to replace existing files. Listing hidden files too checks that
    // no temporary or dot file is left beside the one written.
    void writesTheEditorsBytes() {
        QFETCH(QByteArray, csv);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        const ImportResult result = ImportCsvSet(csv.toStdString(), false);
        QCOMPARE(Described(result.problems), QStringList());
        QCOMPARE(result.written.size(), std::size_t(1));
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{fileName});
        QCOMPARE(Contents(fileName), bytes);
    }

    // Each row gives a CSV that must be refused and every message expected, in order.
    void refusesWrongRowsAndWritesNothing_data() {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("messages");

        const QByteArray head = Header() + "\n";
        // These bytes make the file not UTF-8, and the cell is then refused with the
        // control-character message.
        QTest::newRow("an overlong UTF-8 A is no letter")
            << head + Row("3", {{"B2", "\xC1\x81"}})
            << QStringList{
                   "red 2, kolona B2: kontrolni znak (novi red, tabulator) ne moze u pojam"};
        // Both cells with ? before a letter are reported, not just the first.
        QTest::newRow("letters a Western code page lost")
            << head + Row("3", {{"C2", "?a?a"}, {"D", "Ku?a"}})
            << QStringList{"red 2, kolona C2: znak ? pred slovom: verovatno izgubljeno slovo "
                           "(C, C, D sa kvacicom); sacuvajte CSV kao UTF-8",
                           "red 2, kolona D: znak ? pred slovom: verovatno izgubljeno slovo "
                           "(C, C, D sa kvacicom); sacuvajte CSV kao UTF-8"};
        QTest::newRow("UTF-16, as Excel's Unicode text")
            << QByteArray("\xFF\xFE"
                          "b\0r\0")
            << QStringList{"red 1: datoteka je u UTF-16; sacuvajte je kao CSV (UTF-8)"};
        // A row of 2000 extra commas ending in x is not all separators, so the 1000-column limit
        // applies to it.
        QTest::newRow("a row of more columns than any spreadsheet")
            << head + Row("3") + QByteArray(2000, ',') + "x"
            << QStringList{"red 2: vise od 1000 kolona"};
        // One character over the limit; the message gives the actual count.
        QTest::newRow("21 characters") << head + Row("3", {{"A3", QByteArray(21, 'x')}})
                                       << QStringList{"red 2, kolona A3: duze od 20 znakova (21)"};
        QTest::newRow("no Windows-1250 character")
            << head + Row("3", {{"B1", "日本"}})
            << QStringList{"red 2, kolona B1: znak \"日\" ne postoji u Windows-1250"};
        // The quoted line end keeps the row whole, but the term itself may not contain it.
        QTest::newRow("line end in a quoted cell")
            << head + Row("3", {{"D", "\"two\nlines\""}})
            << QStringList{"red 2, kolona D: kontrolni znak (novi red, tabulator) ne moze u pojam"};
        // Cutting the last field leaves 21 columns, and the absent column is named as konacno.
        QTest::newRow("missing column") << head + Row("3").left(Row("3").lastIndexOf(','))
                                        << QStringList{"red 2, kolona konacno: nedostaje kolona"};
        QTest::newRow("one column too many")
            << head + Row("3") + ",x" << QStringList{"red 2: kolona ima 23 umesto 22"};
        // The number must be 1 to 15 digits; letters, empty and 16 digits are each refused with
        // the text quoted.
        QTest::newRow("letters in the number")
            << head + Row("3a")
            << QStringList{"red 2, kolona broj: los broj \"3a\" (od 1 do 15 cifara)"};
        QTest::newRow("empty number")
            << head + Row("")
            << QStringList{"red 2, kolona broj: los broj \"\" (od 1 do 15 cifara)"};
        QTest::newRow("sixteen digits")
            << head + Row("1234567890123456")
            << QStringList{"red 2, kolona broj: los broj \"1234567890123456\" (od 1 do 15 cifara)"};
        // Rows are counted from the header as row 1, so the repeat on row 4 points back to row 2.
        QTest::newRow("a number twice")
            << head + Row("3") + "\n" + Row("4") + "\n" + Row("3")
            << QStringList{"red 4, kolona broj: broj 3 se ponavlja (vec u redu 2)"};
        // CRLF does not throw off the row count. The good rows 1 and 3 must stay unwritten too,
        // because one wrong row refuses the whole import.
        QTest::newRow("good rows around a wrong one, CRLF")
            << Header() + "\r\n" + Row("1") + "\r\n" + Row("2", {{"B4", QByteArray(25, 'y')}}) +
                   "\r\n" + Row("3") + "\r\n"
            << QStringList{"red 3, kolona B4: duze od 20 znakova (25)"};
        // Every problem is reported in order, row by row: the number first, then each bad cell.
        QTest::newRow("every wrong row and cell")
            << head + Row("x", {{"A1", QByteArray(22, 'z')}}) + "\n" + Row("5", {{"C", "ы"}})
            << QStringList{"red 2, kolona broj: los broj \"x\" (od 1 do 15 cifara)",
                           "red 2, kolona A1: duze od 20 znakova (22)",
                           "red 3, kolona C: znak \"ы\" ne postoji u Windows-1250"};
        QTest::newRow("wrong header")
            << "number,A1\n" + Row("3")
            << QStringList{"red 1: prvi red mora biti zaglavlje " + QString(Header())};
        // An unclosed quote is reported at the row where it opens, since the rest of the file is
        // swallowed into the cell.
        QTest::newRow("quote never closed") << head + Row("3") + "\n" + Row("4", {{"A2", "\"open"}})
                                            << QStringList{"red 3: navodnik nije zatvoren"};
        QTest::newRow("text after a closing quote")
            << head + Row("3", {{"A2", "\"ab\"c"}})
            << QStringList{"red 2: znak posle zatvorenog navodnika"};
    }
    // With replace allowed, the refusals here come only from the CSV. AllEntries also catches
    // folders and hidden files, so nothing at all may be created.
    void refusesWrongRowsAndWritesNothing() {
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, messages);
        const ImportResult result = ImportCsvSet(csv.toStdString(), true);
        QCOMPARE(Described(result.problems), messages);
        QVERIFY(result.written.empty());
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // A file that is well-formed UTF-8 is read as UTF-8, any other as Windows-1250.
    void saysTheEncoding_data() {
        QTest::addColumn<QByteArray>("term");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("ASCII") << QByteArray("plain") << true;
        QTest::newRow("UTF-8 diacritics") << QByteArray("čćšžđ") << true;
        QTest::newRow("Windows-1250 diacritics") << QByteArray("\xE8\xE6\x9A\x9E\xF0") << false;
        QTest::newRow("overlong A") << QByteArray("\xC1\x81") << false;
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
        QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
    }
    // ReadCsvSet only parses, and it decides the encoding once for the whole text. One cell is
    // enough to switch it.
    void saysTheEncoding() {
        QFETCH(QByteArray, term);
        QFETCH(bool, utf8);
        const CsvSet read = ReadCsvSet((Header() + "\n" + Row("3", {{"A1", term}})).toStdString());
        QCOMPARE(read.encoding, utf8 ? CsvEncoding::Utf8 : CsvEncoding::Windows1250);
    }

    // A term a spreadsheet would compute goes out behind a quote, so that it shows as
    // text, and comes back exactly.
    void formulasGoOutAsText_data() {
        QTest::addColumn<QByteArray>("term"); // Windows-1250
        QTest::addColumn<QByteArray>("cell"); // in the exported CSV
        QTest::newRow("=") << QByteArray("=1+1") << QByteArray("'=1+1");
        QTest::newRow("+") << QByteArray("+381") << QByteArray("'+381");
        QTest::newRow("-") << QByteArray("-5") << QByteArray("'-5");
        QTest::newRow("@") << QByteArray("@SUM(1)") << QByteArray("'@SUM(1)");
        QTest::newRow("= with a comma") << QByteArray("=A1,B1") << QByteArray("\"'=A1,B1\"");
        QTest::newRow("a quote and =") << QByteArray("'=x") << QByteArray("''=x");
        QTest::newRow("quotes only") << QByteArray("''") << QByteArray("''");
        QTest::newRow("a quote and a letter") << QByteArray("'a") << QByteArray("'a");
        QTest::newRow("= inside") << QByteArray("a=b") << QByteArray("a=b");
        QTest::newRow("twenty characters")
            << QByteArray("=" + QByteArray(19, 'x')) << QByteArray("'=" + QByteArray(19, 'x'));
    }
    // Export and read-back are tested as a round trip without touching the disk.
    void formulasGoOutAsText() {
        QFETCH(QByteArray, term);
        QFETCH(QByteArray, cell);
        // Number 5, with every term set to t, so only A1 differs from its neighbours in the CSV.
        Association association{AnsiString(1, '5'), {}};
        for (AnsiString& other : association.terms)
            other.assign(1, 't');
        association.terms[0] = term.toStdString(); // A1, the first term column
        const std::string csv = ExportCsv({association});
        // The export starts data after a CRLF, with the number first, then A1, then A2 as t. A
        // cell holding a comma is quoted with the added quote inside.
        QVERIFY2(QByteArray::fromStdString(csv).contains("\r\n5," + cell + ",t,"), csv.c_str());
        const CsvSet read = ReadCsvSet(csv);
        QCOMPARE(Described(read.problems), QStringList());
        QCOMPARE(read.set.size(), std::size_t(1));
        // Reading back gives the exact term. The twenty-character row shows that the added quote
        // does not count toward the limit.
        QCOMPARE(QByteArray::fromStdString(read.set[0].terms[0]), term);
    }

    // A spreadsheet that took the numbers for numbers wrote 7 for 07: an import asks
    // (refuses without replace) before writing 7 beside 07.
    void sameNumberOtherZeros_data() {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QByteArray>("imported");
        QTest::newRow("07 there, 7 imported") << "07" << QByteArray("7");
        QTest::newRow("7 there, 007 imported") << "7" << QByteArray("007");
        QTest::newRow("0 there, 00 imported") << "0" << QByteArray("00");
    }
    // The existing file differs from the imported number only by leading zeros, so its name is not
    // the one the import would write.
    void sameNumberOtherZeros() {
        QFETCH(QString, existing);
        QFETCH(QByteArray, imported);
        const QByteArray old = FileOf(::Terms("OLD"));
        const QString oldName = "pojmovi" + existing + ".txt";
        const QString newName = "pojmovi" + imported + ".txt";
        WriteFile(oldName, old);
        const std::string csv = (Header() + "\n" + Row("12") + "\n" + Row(imported)).toStdString();

        // Without replace, the clash on row 3 refuses everything, and row 12 is not written
        // either.
        const ImportResult refused = ImportCsvSet(csv, false);
        QCOMPARE(
            Described(refused.problems),
            QStringList{"red 3, kolona broj: postoji " + oldName +
                        ", isti broj drugim ciframa (tabela je mozda izbacila nule s pocetka)"});
        QVERIFY(refused.existing);
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{oldName});

        // With replace, the new file is written beside the old one, and the old bytes are left
        // untouched.
        const ImportResult told = ImportCsvSet(csv, true);
        QCOMPARE(Described(told.problems), QStringList());
        QCOMPARE(Contents(oldName), old);
        QCOMPARE(Contents(newName), Expected());
    }

    // Empty cells cost nothing however many there are; rows are read one at a time.
    void manySeparatorsInLittleMemory() {
        // Two runs of 15 MiB of commas form separator-only lines, which are skipped, so the row in
        // between must import normally.
        const std::string commas(15 * 1024 * 1024, ',');
        const std::string csv = (Header() + "\n").toStdString() + commas + "\n" +
                                Row("3").toStdString() + "\n" + commas;
        const long before = PeakMiB();
        const ImportResult result = ImportCsvSet(csv, false);
        QCOMPARE(Described(result.problems), QStringList());
        QCOMPARE(Contents("pojmovi3.txt"), Expected());
        // The text and a decoder's piece; a field each would be hundreds of MiB.
        QVERIFY2(PeakMiB() - before < 100, qPrintable(QString::number(PeakMiB() - before)));
    }

    // The folder is swept for what killed saves left once an import, not once a file:
    // a leftover that appears after the first save stays until the next save.
    void sweepsTheFolderOnce() {
        // The counter is static so that the captureless lambda can reach it. It is reset because a
        // static keeps its value between runs.
        static int saves = 0;
        saves = 0;
        // The hook fires at each NewFileMade step and drops a leftover name right after the second
        // file is made, so after any sweep done before the first save.
        store::saveStepHookForTests = [](store::SaveStep step) {
            if (step == store::SaveStep::NewFileMade && ++saves == 2)
                WriteFile(".zazezovovad-leftover01", "left by a killed save");
        };
        const std::string csv =
            (Header() + "\n" + Row("1") + "\n" + Row("2") + "\n" + Row("3") + "\n").toStdString();
        const ImportResult result = ImportCsvSet(csv, false);
        // The hook is cleared before any QCOMPARE, which returns early on failure and would
        // otherwise leave it set for later tests.
        store::saveStepHookForTests = nullptr;
        QCOMPARE(Described(result.problems), QStringList());
        // Three rows, three saves. The leftover still being there proves the folder was not swept
        // again between saves.
        QCOMPARE(saves, 3);
        QVERIFY(QFile::exists(".zazezovovad-leftover01"));
        // A new import sweeps once before writing, which removes the leftover.
        QCOMPARE(ImportCsvSet((Header() + "\n" + Row("4")).toStdString(), false).written.size(),
                 std::size_t(1));
        QVERIFY(!QFile::exists(".zazezovovad-leftover01"));
    }

    // An existing number blocks the whole import unless told to replace it.
    void replacesOnlyWhenTold() {
        const QByteArray old = FileOf(::Terms("OLD"));
        WriteFile("pojmovi3.txt", old);
        const std::string csv = (Header() + "\n" + Row("2") + "\n" + Row("3") + "\n").toStdString();

        // pojmovi2.txt does not clash, but it is still not written, because the clash on row 3
        // refuses the whole import.
        const ImportResult refused = ImportCsvSet(csv, false);
        QCOMPARE(Described(refused.problems),
                 QStringList{"red 3, kolona broj: pojmovi3.txt vec postoji"});
        QVERIFY(refused.existing);
        QCOMPARE(Contents("pojmovi3.txt"), old);
        QVERIFY(!QFile::exists("pojmovi2.txt"));

        const ImportResult replaced = ImportCsvSet(csv, true);
        QCOMPARE(Described(replaced.problems), QStringList());
        // The written numbers come back in row order.
        QCOMPARE(replaced.written, (std::vector<AnsiString>{"2", "3"}));
        QCOMPARE(Contents("pojmovi3.txt"), Expected());
        QCOMPARE(Contents("pojmovi2.txt"), Expected());
    }

    // A file the store cannot write stops the import there, named with why.
    void failedWriteSaysWhy_data() {
        QTest::addColumn<bool>("folder"); // else a read-only file
        QTest::addColumn<QString>("message");
        QTest::newRow("a folder of that name")
            << true << "red 3, kolona broj: greska pisanja u pojmovi3.txt: nije obicna datoteka";
        QTest::newRow("a read-only file")
            << false << "red 3, kolona broj: greska pisanja u pojmovi3.txt: samo za citanje";
    }
    // The replace flag is set, so the failure comes from the write itself, not from the
    // existing-name check.
    void failedWriteSaysWhy() {
        QFETCH(bool, folder);
        QFETCH(QString, message);
        if (folder) {
            // A directory under the file's name cannot be replaced by a file.
            QVERIFY(QDir().mkdir("pojmovi3.txt"));
        } else {
            WriteFile("pojmovi3.txt", "old");
            // Owner read permission alone makes the file read-only.
            QVERIFY(QFile::setPermissions("pojmovi3.txt", QFile::ReadOwner));
        }
        const std::string csv =
            (Header() + "\n" + Row("2") + "\n" + Row("3") + "\n" + Row("4") + "\n").toStdString();
        const ImportResult result = ImportCsvSet(csv, true);
        QCOMPARE(Described(result.problems), QStringList{message});
        // Unlike refused rows, a failed write stops partway: row 2 is already on disk, and row 4
        // is never tried.
        QCOMPARE(result.written, std::vector<AnsiString>{"2"});
        QVERIFY(!QFile::exists("pojmovi4.txt"));
    }
};

// QTEST_GUILESS_MAIN runs the slots without a GUI application. The .moc include supplies the
// meta-object code for a Q_OBJECT class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestSetImport)
#include "tst_setimport.moc"
