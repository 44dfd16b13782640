// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Importing a CSV set: the bytes written for each kind of CSV, and wrong rows refused whole.
#include "AssociationBytes.h"
#include "companion/SetImport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace companion;

namespace {

// The CSV columns and, apart, the record each fills: the file keeps C and D from 4 to 1.
const QByteArrayList Columns = QByteArray("broj,A1,A2,A3,A4,A,B1,B2,B3,B4,B,C1,C2,C3,C4,C,D1,D2,"
                                          "D3,D4,D,konacno")
                                   .split(',');
const QByteArrayList RecordOrder = QByteArray("A1,A2,A3,A4,B1,B2,B3,B4,C4,C3,C2,C1,D4,D3,D2,D1,A,"
                                              "B,C,D,konacno")
                                       .split(',');

using Cells = QMap<QByteArray, QByteArray>;

// A row of the number and 21 cells: each given cell as raw CSV text, every other one
// its column's name in lower case.
QByteArray Row(const QByteArray& number, const Cells& given = {}, char separator = ',') {
    QByteArray row = number;
    for (qsizetype k = 1; k < Columns.size(); ++k)
        row += separator + given.value(Columns[k], Columns[k].toLower());
    return row;
}

QByteArray Header(char separator = ',') {
    return Columns.join(separator);
}

// The file's bytes when the given terms (Windows-1250) replace the lower-case names.
QByteArray Expected(const Cells& given = {}) {
    QByteArrayList terms;
    for (const QByteArray& column : RecordOrder)
        terms << given.value(column, column.toLower());
    return FileOf(terms);
}

QByteArray Contents(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList Described(const std::vector<CsvProblem>& problems) {
    QStringList lines;
    for (const CsvProblem& problem : problems)
        lines << QString::fromStdString(Describe(problem));
    return lines;
}

} // namespace

class TestSetImport : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder_;
    QString before_ = QDir::currentPath();

private slots:
    // Each test imports into a new empty working directory.
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        QVERIFY(QDir::setCurrent(folder_->path()));
    }
    void cleanup() {
        QDir::setCurrent(before_);
        folder_.reset();
    }

    void writesTheEditorsBytes_data() {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("comma, LF") << Header() + "\n" + Row("3") + "\n"
                                   << "pojmovi3.txt" << Expected();
        QTest::newRow("semicolon, CRLF, comma inside")
            << Header(';') + "\r\n" + Row("3", {{"A1", "a,b"}}, ';') + "\r\n"
            << "pojmovi3.txt" << Expected({{"A1", "a,b"}});
        QTest::newRow("byte-order mark, no line end at the end")
            << "\xEF\xBB\xBF" + Header(';') + "\r\n" + Row("3", {}, ';') << "pojmovi3.txt"
            << Expected();
        QTest::newRow("quotes: separators, doubled quotes, empty")
            << Header() + "\n" +
                   Row("3", {{"A2", "\"x,y\""}, {"B1", "\"say \"\"hi\"\"\""}, {"C4", "\"\""}}) +
                   "\n"
            << "pojmovi3.txt" << Expected({{"A2", "x,y"}, {"B1", "say \"hi\""}, {"C4", ""}});
        QTest::newRow("quoted semicolon")
            << Header(';') + "\n" + Row("3", {{"D2", "\"a;b\""}}, ';') + "\n"
            << "pojmovi3.txt" << Expected({{"D2", "a;b"}});
        QTest::newRow("diacritics")
            << Header() + "\n" + Row("3", {{"A", "čćšžđ"}, {"konacno", "ČĆŠŽĐ"}}) + "\n"
            << "pojmovi3.txt"
            << Expected({{"A", "\xE8\xE6\x9A\x9E\xF0"}, {"konacno", "\xC8\xC6\x8A\x8E\xD0"}});
        QTest::newRow("twenty characters, two bytes each in UTF-8")
            << Header() + "\n" + Row("3", {{"C1", QByteArray("č").repeated(20)}}) + "\n"
            << "pojmovi3.txt" << Expected({{"C1", QByteArray(20, '\xE8')}});
        QTest::newRow("blank lines and spaces kept")
            << Header() + "\n\n" + Row("3", {{"B", " two  words "}}) + "\n\n"
            << "pojmovi3.txt" << Expected({{"B", " two  words "}});
        QTest::newRow("a leading zero stays")
            << Header() + "\n" + Row("03") << "pojmovi03.txt" << Expected();
    }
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

    void refusesWrongRowsAndWritesNothing_data() {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("messages");

        const QByteArray head = Header() + "\n";
        QTest::newRow("21 characters") << head + Row("3", {{"A3", QByteArray(21, 'x')}})
                                       << QStringList{"red 2, kolona A3: duze od 20 znakova (21)"};
        QTest::newRow("no Windows-1250 character")
            << head + Row("3", {{"B1", "日本"}})
            << QStringList{"red 2, kolona B1: znak \"日\" ne postoji u Windows-1250"};
        QTest::newRow("line end in a quoted cell")
            << head + Row("3", {{"D", "\"two\nlines\""}})
            << QStringList{"red 2, kolona D: kontrolni znak (novi red, tabulator) ne moze u pojam"};
        QTest::newRow("missing column") << head + Row("3").left(Row("3").lastIndexOf(','))
                                        << QStringList{"red 2, kolona konacno: nedostaje kolona"};
        QTest::newRow("one column too many")
            << head + Row("3") + ",x" << QStringList{"red 2: kolona ima 23 umesto 22"};
        QTest::newRow("letters in the number")
            << head + Row("3a")
            << QStringList{"red 2, kolona broj: los broj \"3a\" (od 1 do 15 cifara)"};
        QTest::newRow("empty number")
            << head + Row("")
            << QStringList{"red 2, kolona broj: los broj \"\" (od 1 do 15 cifara)"};
        QTest::newRow("sixteen digits")
            << head + Row("1234567890123456")
            << QStringList{"red 2, kolona broj: los broj \"1234567890123456\" (od 1 do 15 cifara)"};
        QTest::newRow("a number twice")
            << head + Row("3") + "\n" + Row("4") + "\n" + Row("3")
            << QStringList{"red 4, kolona broj: broj 3 se ponavlja (vec u redu 2)"};
        QTest::newRow("good rows around a wrong one, CRLF")
            << Header() + "\r\n" + Row("1") + "\r\n" + Row("2", {{"B4", QByteArray(25, 'y')}}) +
                   "\r\n" + Row("3") + "\r\n"
            << QStringList{"red 3, kolona B4: duze od 20 znakova (25)"};
        QTest::newRow("every wrong row and cell")
            << head + Row("x", {{"A1", QByteArray(22, 'z')}}) + "\n" + Row("5", {{"C", "ы"}})
            << QStringList{"red 2, kolona broj: los broj \"x\" (od 1 do 15 cifara)",
                           "red 2, kolona A1: duze od 20 znakova (22)",
                           "red 3, kolona C: znak \"ы\" ne postoji u Windows-1250"};
        QTest::newRow("wrong header")
            << "number,A1\n" + Row("3")
            << QStringList{"red 1: prvi red mora biti zaglavlje " + QString(Header())};
        QTest::newRow("quote never closed") << head + Row("3") + "\n" + Row("4", {{"A2", "\"open"}})
                                            << QStringList{"red 3: navodnik nije zatvoren"};
        QTest::newRow("text after a closing quote")
            << head + Row("3", {{"A2", "\"ab\"c"}})
            << QStringList{"red 2: znak posle zatvorenog navodnika"};
    }
    void refusesWrongRowsAndWritesNothing() {
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, messages);
        const ImportResult result = ImportCsvSet(csv.toStdString(), true);
        QCOMPARE(Described(result.problems), messages);
        QVERIFY(result.written.empty());
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // An existing number blocks the whole import unless told to replace it.
    void replacesOnlyWhenTold() {
        const QByteArray old = FileOf(::Terms("OLD"));
        WriteFile("pojmovi3.txt", old);
        const std::string csv = (Header() + "\n" + Row("2") + "\n" + Row("3") + "\n").toStdString();

        const ImportResult refused = ImportCsvSet(csv, false);
        QCOMPARE(Described(refused.problems),
                 QStringList{"red 3, kolona broj: pojmovi3.txt vec postoji"});
        QVERIFY(refused.existing);
        QCOMPARE(Contents("pojmovi3.txt"), old);
        QVERIFY(!QFile::exists("pojmovi2.txt"));

        const ImportResult replaced = ImportCsvSet(csv, true);
        QCOMPARE(Described(replaced.problems), QStringList());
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
    void failedWriteSaysWhy() {
        QFETCH(bool, folder);
        QFETCH(QString, message);
        if (folder) {
            QVERIFY(QDir().mkdir("pojmovi3.txt"));
        } else {
            WriteFile("pojmovi3.txt", "old");
            QVERIFY(QFile::setPermissions("pojmovi3.txt", QFile::ReadOwner));
        }
        const std::string csv =
            (Header() + "\n" + Row("2") + "\n" + Row("3") + "\n" + Row("4") + "\n").toStdString();
        const ImportResult result = ImportCsvSet(csv, true);
        QCOMPARE(Described(result.problems), QStringList{message});
        QCOMPARE(result.written, std::vector<AnsiString>{"2"});
        QVERIFY(!QFile::exists("pojmovi4.txt"));
    }
};

QTEST_GUILESS_MAIN(TestSetImport)
#include "tst_setimport.moc"
