// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// zazezovovad-set and the terms in Cyrillic: show and print with --cirilica, Cyrillic CSV cells.
#include "AssociationBytes.h"
#include "ProgramRun.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

Run RunSet(const QString& folder, const QStringList& arguments) {
    RunSetting setting;
    setting.folder = folder;
    return RunProgram(QStringLiteral(ZAZ_SET_PROGRAM), arguments, setting);
}

// Clues A1 to A4 and B1 with the hard cases of the Serbian rules, in Windows-1250, and
// what they are in Cyrillic.
const QByteArrayList HardLatin = {"LJUBAV", "nad\x9eiveti", "KONJUNKCIJA",
                                  "d\x9e"
                                  "ep",
                                  "Wi-Fi 2"};
const QStringList HardCyrillic = {"ЉУБАВ", "надживети", "КОНЈУНКЦИЈА", "џеп", "Wи-Фи 2"};

QByteArrayList HardTerms() {
    QByteArrayList terms = Terms("x");
    for (int i = 0; i < HardLatin.size(); ++i)
        terms[i] = HardLatin[i];
    return terms;
}

} // namespace

class TestSetCyrillic : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder_;

    QString Path(const QString& name) const { return folder_->filePath(name); }

private slots:
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }
    void cleanup() { folder_.reset(); }

    // show --cirilica lays the board out in Cyrillic; without it, in Latin as before.
    void showInCyrillic() {
        const QByteArray file = FileOf(HardTerms());
        WriteFile(Path("pojmovi5.txt"), file);
        const Run cyrillic = RunSet(folder_->path(), {"show", "--cirilica", "5"});
        QCOMPARE(cyrillic.err, QString());
        QCOMPARE(cyrillic.status, 0);
        const Run latin = RunSet(folder_->path(), {"show", "5"});
        QCOMPARE(latin.status, 0);
        for (int i = 0; i < HardLatin.size(); ++i) {
            const QString inLatin = QString::fromUtf8(i == 1   ? "nadživeti"
                                                      : i == 3 ? "džep"
                                                               : HardLatin[i].constData());
            QVERIFY2(cyrillic.out.contains("[" + HardCyrillic[i] + " "), qPrintable(cyrillic.out));
            QVERIFY2(!cyrillic.out.contains(inLatin), qPrintable(cyrillic.out));
            QVERIFY2(latin.out.contains("[" + inLatin + " "), qPrintable(latin.out));
        }
        // The layout is the same: only the letters differ, each cell as wide.
        QCOMPARE(cyrillic.out.split('\n').size(), latin.out.split('\n').size());
        for (int line = 0; line < latin.out.split('\n').size(); ++line)
            QCOMPARE(cyrillic.out.split('\n')[line].size(), latin.out.split('\n')[line].size());
        QCOMPARE(Contents(Path("pojmovi5.txt")), file);
    }

    // print --cirilica writes the answers in Cyrillic; the PDF read back holds them.
    void printInCyrillic() {
        const QString pdftotext = QStringLiteral(ZAZ_PDFTOTEXT);
        if (pdftotext.isEmpty() || pdftotext.endsWith("NOTFOUND"))
            QFAIL("pdftotext (poppler-utils) is needed to read the PDF back");
        const QByteArray file = FileOf(HardTerms());
        WriteFile(Path("pojmovi3.txt"), file);
        const Run run = RunSet(folder_->path(), {"print", "--cirilica", "answers.pdf"});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QProcess text;
        text.start(pdftotext, {"-layout", Path("answers.pdf"), "-"});
        QVERIFY(text.waitForFinished(60000));
        const QString page = QString::fromUtf8(text.readAllStandardOutput());
        for (const QString& term : HardCyrillic)
            QVERIFY2(page.contains(term), qPrintable(term + " not in:\n" + page));
        QVERIFY2(!page.contains("LJUBAV") && !page.contains("KONJUNKCIJA"), qPrintable(page));
        QCOMPARE(Contents(Path("pojmovi3.txt")), file);
    }

    // A CSV written in Cyrillic is imported as its Latin letters, exactly.
    void cyrillicCsvImportedAsLatin_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QByteArray>("term"); // Windows-1250, as the file holds it
        QTest::newRow("a capital Љ before a small letter") << "Љубав" << QByteArray("Ljubav");
        QTest::newRow("a capital Љ in capitals") << "ЉУБАВ" << QByteArray("LJUBAV");
        QTest::newRow("Џ alone is Dž") << "Џ" << QByteArray("D\x9E");
        QTest::newRow("ћ ђ ш ж ч") << "ћђшжч" << QByteArray("\xE6\xF0\x9A\x9E\xE8");
        QTest::newRow("Cyrillic beside Latin letters") << "Wi-Фи 5" << QByteArray("Wi-Fi 5");
        QTest::newRow("нј stays two letters") << "инјекција" << QByteArray("injekcija");
        QTest::newRow("twenty letters, Њ one of them")
            << "ЊЊЊЊЊЊЊЊЊЊЊЊЊЊЊЊЊЊЊЊ" << QByteArray("NJNJNJNJNJNJNJNJNJNJNJNJNJNJNJNJNJNJNJNJ");
    }
    void cyrillicCsvImportedAsLatin() {
        QFETCH(QString, cell);
        QFETCH(QByteArray, term);
        QString csv = QStringLiteral("broj,A1");
        for (const char* column : {"A2", "A3", "A4", "A", "B1", "B2", "B3", "B4", "B", "C1",
                                   "C2", "C3", "C4", "C", "D1", "D2", "D3", "D4", "D", "konacno"})
            csv += QStringLiteral(",") + column;
        csv += QStringLiteral("\n7,") + cell;
        for (int k = 2; k <= 21; ++k)
            csv += QStringLiteral(",t") + QString::number(k);
        csv += '\n';
        WriteFile(Path("set.csv"), csv.toUtf8());
        const Run run = RunSet(folder_->path(), {"import", "set.csv"});
        if (term.size() > 20) {
            // Taken as Latin, it no longer fits: refused, as a long Latin term is.
            QVERIFY2(run.status != 0, qPrintable(run.out));
            QCOMPARE(Contents(Path("pojmovi7.txt")), QByteArray("<missing>"));
            return;
        }
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(Contents(Path("pojmovi7.txt")).left(21), Record(term));
    }
};

QTEST_GUILESS_MAIN(TestSetCyrillic)
#include "tst_setcyrillic.moc"
