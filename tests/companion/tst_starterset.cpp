// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The starter set: its files against their source, its words against the Serbian dictionary, its
// copy.
#include "AssociationBytes.h"
#include "ProgramRun.h"
#include "companion/Checks.h"
#include "platform/Text.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <array>

namespace {

// The companion with the starter set looked for where the program itself looks, or in
// the folder given.
Run RunSet(const QStringList& arguments, const QString& starter = {}) {
    RunSetting setting;
    setting.environment.insert(QStringLiteral("ZAZEZOVOVAD_POCETNI"), starter);
    return RunProgram(QStringLiteral(ZAZ_SET_PROGRAM), arguments, setting);
}

// Each source row: the number, then the 21 terms in the file's record order.
struct SourceRow {
    QString number;
    QStringList terms;
};

// The CSV's columns (broj, A1..A4, A, B1..B4, B, C1..C4, C, D1..D4, D, konacno) in the
// order of the file's records: A1-A4, B1-B4, C4-C1, D4-D1, A, B, C, D, the final one.
constexpr std::array<int, 21> columnOfRecord = {1,  2,  3,  4,  6,  7, 8,  9,  14, 13, 12,
                                                11, 19, 18, 17, 16, 5, 10, 15, 20, 21};

std::vector<SourceRow> SourceRows() {
    std::vector<SourceRow> rows;
    const QStringList lines = QString::fromUtf8(Contents(QStringLiteral(ZAZ_STARTER_SOURCE)))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype k = 1; k < lines.size(); ++k) {
        const QStringList fields = lines[k].trimmed().split(QLatin1Char(','));
        if (fields.size() != 22)
            return {}; // the source holds no quoted commas; a wrong row fails the count
        SourceRow row{fields[0], {}};
        for (int column : columnOfRecord)
            row.terms << fields[column];
        rows.push_back(row);
    }
    return rows;
}

QByteArray Cp1250(const QString& text) {
    const auto bytes = Utf8ToCp1250(AsUtf8(text.toStdString()));
    return bytes ? QByteArray::fromStdString(*bytes) : QByteArray("<no Windows-1250 form>");
}

QString Built(const QString& name) {
    return QStringLiteral(ZAZ_STARTER_BUILT "/") + name;
}

} // namespace

class TestStarterSet : public QObject {
    Q_OBJECT

private slots:
    // Every file is the editor's bytes for its row of the source, and the rows are a
    // set worth an evening: at least 30, every term 1 to 20 letters, none its box's name,
    // all five Serbian letters in use.
    void filesAreTheSource() {
        const std::vector<SourceRow> rows = SourceRows();
        QVERIFY2(rows.size() >= 30, qPrintable(QString::number(rows.size())));
        QStringList expected;
        QString letters;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const SourceRow& row = rows[k];
            QCOMPARE(row.number, QString::number(k + 1));
            expected << QStringLiteral("pojmovi%1.txt").arg(row.number);
            QByteArrayList terms;
            for (int record = 0; record < row.terms.size(); ++record) {
                const QByteArray term = Cp1250(row.terms[record]);
                QVERIFY2(!term.isEmpty() && term.size() <= 20, qPrintable(row.terms[record]));
                QVERIFY2(companion::UnfinishedTerm(term.toStdString(), record) ==
                             companion::Unfinished::No,
                         qPrintable(row.number + ": " + row.terms[record]));
                terms << term;
                letters += row.terms[record];
            }
            QCOMPARE(Contents(Built(expected.last())), FileOf(terms));
        }
        for (const QChar letter : QStringLiteral("ČĆŠŽĐ"))
            QVERIFY2(letters.contains(letter), qPrintable(QString(letter)));
        QDir built(QStringLiteral(ZAZ_STARTER_BUILT));
        QStringList names = built.entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(names.size(), expected.size());
        for (const QString& name : expected)
            QVERIFY2(names.contains(name), qPrintable(name));
    }

    void checkFindsNothing() {
        const Run run = RunSet(
            {QStringLiteral("-C"), QStringLiteral(ZAZ_STARTER_BUILT), QStringLiteral("check")});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out,
                 QStringLiteral("datoteka: %1, sa problemima: 0\n").arg(SourceRows().size()));
        QCOMPARE(run.status, 0);
    }

    // Every word of every term is one the Serbian (Latin) dictionary knows.
    void wordsAreSerbian() {
        QStringList words;
        for (const SourceRow& row : SourceRows())
            for (const QString& term : row.terms)
                words +=
                    term.split(QRegularExpression(QStringLiteral("[ -]+")), Qt::SkipEmptyParts);
        QVERIFY(words.size() >= 30 * 21);
        RunSetting dictionary;
        dictionary.input = words.join(QLatin1Char('\n')).toUtf8();
        const Run run = RunProgram(
            QStringLiteral(ZAZ_HUNSPELL),
            {QStringLiteral("-d"), QStringLiteral("sr_Latn_RS"), QStringLiteral("-l")}, dictionary);
        QCOMPARE(run.status, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        QCOMPARE(run.out, QString());
    }

    // A folder with some numbers taken: every other number is copied byte for byte, the
    // user's files, a link to nowhere and a folder of a number's name stay as they are,
    // and a second copy copies nothing.
    void copyLeavesNumbersTaken() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray own = FileOf(Terms("moj"));
        WriteFile(folder.filePath(QStringLiteral("pojmovi3.txt")), own);
        WriteFile(folder.filePath(QStringLiteral("pojmovi03.txt")), own);
        QVERIFY(QFile::link(QStringLiteral("nowhere"),
                            folder.filePath(QStringLiteral("pojmovi5.txt"))));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("pojmovi7.txt")));
        const std::size_t count = SourceRows().size();

        const Run run = RunSet({QStringLiteral("-C"), folder.path(), QStringLiteral("pocetni")});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QStringList copied;
        for (std::size_t n = 1; n <= count; ++n)
            if (n != 3 && n != 5 && n != 7)
                copied << QString::number(n);
        QCOMPARE(run.out, QStringLiteral("kopirano: ") + copied.join(QStringLiteral(", ")) +
                              QStringLiteral("\nostavljeno (broj je zauzet): 3, 5, 7\n"));
        for (const QString& number : copied) {
            const QString name = QStringLiteral("pojmovi%1.txt").arg(number);
            QCOMPARE(Contents(folder.filePath(name)), Contents(Built(name)));
        }
        QCOMPARE(Contents(folder.filePath(QStringLiteral("pojmovi3.txt"))), own);
        QCOMPARE(Contents(folder.filePath(QStringLiteral("pojmovi03.txt"))), own);
        QCOMPARE(QFileInfo(folder.filePath(QStringLiteral("pojmovi5.txt"))).symLinkTarget(),
                 folder.filePath(QStringLiteral("nowhere")));
        QVERIFY(QFileInfo(folder.filePath(QStringLiteral("pojmovi7.txt"))).isDir());
        // Nothing but the association files: no hidden file of a save is left.
        QCOMPARE(
            QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .size(),
            qsizetype(count) + 1);

        const Run again = RunSet({QStringLiteral("-C"), folder.path(), QStringLiteral("pocetni")});
        QCOMPARE(again.status, 0);
        QVERIFY2(again.out.startsWith(
                     QStringLiteral("kopirano: nista\nostavljeno (broj je zauzet): 1, 2, 3,")),
                 qPrintable(again.out));
    }

    // The answers in docs/ are one page of this set: a line per association with its
    // final solution and its columns' solutions, in order.
    void answerSheetIsTheSet() {
        const Run run = RunProgram(
            QStringLiteral(ZAZ_PDFTOTEXT),
            {QStringLiteral("-layout"), QStringLiteral(ZAZ_ANSWER_SHEET), QStringLiteral("-")});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out.count(QLatin1Char('\f')), 1);
        QStringList lines = run.out.split(QLatin1Char('\n'));
        const std::vector<SourceRow> rows = SourceRows();
        for (const SourceRow& row : rows) {
            const QStringList wanted{row.number,    row.terms[20], row.terms[16],
                                     row.terms[17], row.terms[18], row.terms[19]};
            const qsizetype at = lines.indexOf(
                QRegularExpression(QStringLiteral("^\\s*") + wanted.join(QStringLiteral("\\s+")) +
                                   QStringLiteral("\\s*$")));
            QVERIFY2(at >= 0, qPrintable(wanted.join(QLatin1Char(' '))));
            lines = lines.mid(at + 1);
        }
    }

    void copyWithoutASet() {
        QTemporaryDir folder, empty;
        const Run run =
            RunSet({QStringLiteral("-C"), folder.path(), QStringLiteral("pocetni")}, empty.path());
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("pocetni skup")), qPrintable(run.err));
        QVERIFY(QDir(folder.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStarterSet)
#include "tst_starterset.moc"
