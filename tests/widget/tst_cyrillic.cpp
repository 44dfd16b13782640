// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The terms in Cyrillic: the console's switch turning the board, the console and the
// audience's face to Cyrillic and back, the files untouched, and Cyrillic typed as Latin.

#include "BoardMoves.h"
#include "Fixture.h"

#include "console/CellWidget.h"
#include "console/Console.h"
#include "console/ScriptSetting.h"
#include "dialogs/Unit2.h"
#include "platform/QtBridge.h"
#include "platform/SerbianText.h"
#include "platform/TermScript.h"
#include "room/FaceJson.h"
#include "watch/GameWatch.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QRawFont>
#include <QTest>

#include <memory>

namespace {

// A clue or solution for each cell, with the hard cases of the Serbian rules among them.
const QByteArrayList LatinTerms = {
    "LJUBAV", "Ljubljana",  "nadživeti",   "podžanr", "INJEKCIJA", "konj",  "njiva",
    "džep",   "vanjezički", "Đak",         "ćup",     "šah",       "žaba",  "čas",
    "Wi-Fi",  "x 2",        "KONJUNKCIJA", "NJIVA",   "DŽEP",      "ŽIVOT", "SRBIJA"};
const QStringList CyrillicTerms = {
    "ЉУБАВ", "Љубљана",    "надживети",   "поджанр", "ИНЈЕКЦИЈА", "коњ",   "њива",
    "џеп",   "ванјезички", "Ђак",         "ћуп",     "шах",       "жаба",  "час",
    "Wи-Фи", "x 2",        "КОНЈУНКЦИЈА", "ЊИВА",    "ЏЕП",       "ЖИВОТ", "СРБИЈА"};

QByteArrayList cp1250Terms() {
    QByteArrayList terms;
    for (const QByteArray& term : LatinTerms)
        terms.append(QByteArray::fromStdString(FromQString(QString::fromUtf8(term))));
    return terms;
}

QByteArray contents(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class CyrillicTests : public QObject {
    Q_OBJECT

    QString home_ = QDir::currentPath();
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<console::Console> console_;

    template <class T> T* control(const QString& name) const {
        T* found = console_->findChild<T*>(name);
        if (!found)
            qFatal("the console has no control %s", qPrintable(name));
        return found;
    }

    // What board cell i (0 to 20) shows, as drawn.
    static QString drawn(int i) {
        return ToQString(BoardCells[std::size_t(i)].Cell()->ShownCaption());
    }

    // The terms each view shows should the board show them in that script: the board's
    // opened cells, the console's every cell, the audience's face its opened cells and
    // the placeholders of the others, never a term the board does not show.
    void checkViews(const QStringList& terms, const QSet<int>& opened) {
        const watch::AudienceFace audience = Watch().Audience();
        const QString json = QString::fromUtf8(room::AudienceJson(audience));
        for (int i = 0; i < 21; ++i) {
            const QString placeholder = QString::fromLatin1(BoardCells[std::size_t(i)].placeholder);
            const QString shown = opened.contains(i) ? terms[i] : placeholder;
            QCOMPARE(drawn(i), shown);
            // A screen reader hears an opened cell's term as the board shows it.
            const QString name =
                QAccessible::queryAccessibleInterface(BoardCells[std::size_t(i)].Cell()->Widget())
                    ->text(QAccessible::Name);
            QVERIFY2(opened.contains(i) ? name.endsWith(": " + shown) : !name.contains(": "),
                     qPrintable(name));
            QCOMPARE(audience.cells[std::size_t(i)].text, shown);
            QCOMPARE(control<console::CellWidget>(console::CellControlName(i))->State().term,
                     terms[i]);
            QCOMPARE(control<console::CellWidget>(console::CellControlName(i))->State().tag,
                     placeholder);
            if (!opened.contains(i)) {
                QVERIFY2(!json.contains(terms[i]) && !json.contains(CyrillicTerms[i]) &&
                             !json.contains(QString::fromUtf8(LatinTerms[i])),
                         qPrintable(json));
            } else {
                QVERIFY(json.contains(terms[i]));
            }
        }
        // The list's final solution follows too.
        auto* list = control<QAbstractItemView>("associations");
        QTRY_COMPARE(list->model()->rowCount(), 1);
        QTRY_COMPARE(list->model()->index(0, 1).data().toString(), terms[20]);
    }

private slots:
    void init() {
        StartInNewFolder(dir_);
        if (QTest::currentTestFailed())
            return;
        console_ = std::make_unique<console::Console>(Watch());
        console_->Build();
    }

    void cleanup() {
        console_.reset();
        QDir::setCurrent(home_);
        dir_.reset();
    }

    // F10 in the console shows every term in Cyrillic on the board, in the console and in
    // the audience's face, and again in Latin; the board is then drawn exactly as before
    // and the file's bytes never change.
    void switchTurnsEveryViewToCyrillicAndBack() {
        const QByteArray file = FileOf(cp1250Terms());
        WriteFile("pojmovi1.txt", file);
        start("pojmovi1.txt");
        const QSet<int> opened = {0, 2, 3, 4, 8};
        for (int i : opened)
            BoardCells[std::size_t(i)].Cell()->Click();
        QStringList latin;
        for (const QByteArray& term : LatinTerms)
            latin.append(QString::fromUtf8(term));
        checkViews(latin, opened);
        const QImage before = Form1->Widget()->grab().toImage();

        QTest::keyClick(console_.get(), Qt::Key_F10);
        QCOMPARE(ShownTermScript(), TermScript::Cyrillic);
        QVERIFY(control<QCheckBox>("cyrillic")->isChecked());
        QTRY_COMPARE(Watch().Audience().cells[0].text, CyrillicTerms[0]);
        checkViews(CyrillicTerms, opened);
        QVERIFY(Form1->Widget()->grab().toImage() != before);
        // A column won in Cyrillic shows its clues and solution in Cyrillic.
        TeamSquares[0].Panel()->Click();
        QTRY_COMPARE(drawn(16), CyrillicTerms[16]);
        QCOMPARE(drawn(1), CyrillicTerms[1]);
        QCOMPARE(contents("pojmovi1.txt"), file);
        QVERIFY(console::LoadCyrillic(console::ScriptSettingPath()));

        control<QCheckBox>("cyrillic")->click();
        QCOMPARE(ShownTermScript(), TermScript::Latin);
        QTRY_COMPARE(drawn(16), latin[16]);
        QCOMPARE(drawn(1), latin[1]);
        QVERIFY(!console::LoadCyrillic(console::ScriptSettingPath()));
        QCOMPARE(contents("pojmovi1.txt"), file);
    }

    // With the switch back off the board is drawn byte for byte as before it was on.
    void offIsAsBefore() {
        WriteFile("pojmovi1.txt", FileOf(cp1250Terms()));
        start("pojmovi1.txt");
        for (int i : {0, 2, 4})
            BoardCells[std::size_t(i)].Cell()->Click();
        const QImage before = Form1->Widget()->grab().toImage();
        const watch::BoardSnapshot board = Watch().Board();
        QTest::keyClick(console_.get(), Qt::Key_F10);
        QTRY_VERIFY(Watch().Board() != board);
        QTest::keyClick(console_.get(), Qt::Key_F10);
        QTRY_COMPARE(Watch().Board(), board);
        QCOMPARE(Form1->Widget()->grab().toImage(), before);
    }

    // The choice is remembered: a console made at the next start puts the board in
    // Cyrillic before anything is shown.
    void choiceRemembered() {
        QTest::keyClick(console_.get(), Qt::Key_F10);
        console_.reset();
        SetShownTermScript(TermScript::Latin);
        console_ = std::make_unique<console::Console>(Watch());
        QCOMPARE(ShownTermScript(), TermScript::Cyrillic);
        QVERIFY(Watch().Board().cyrillic);
    }

    // Cyrillic typed into the editor's boxes (F8) is saved as its Latin letters, in
    // Windows-1250; capitals typed one by one make LJ, as the word in capitals asks.
    void typedCyrillicSavedAsLatin_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("small") << "љубав" << QByteArray("ljubav");
        QTest::newRow("first capital") << "Љубав" << QByteArray("Ljubav");
        QTest::newRow("capitals") << "ЉУБАВ" << QByteArray("LJUBAV");
        QTest::newRow("two letters") << "НАДЖИВЕТИ" << QByteArray("NAD\x8EIVETI");
        QTest::newRow("one capital alone") << "Џ" << QByteArray("D\x9E");
        QTest::newRow("mixed with Latin") << "Ђак š"
                                          << QByteArray("\xD0"
                                                        "ak \x9A");
    }
    void typedCyrillicSavedAsLatin() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, saved);
        Form2->Edit1->SetText("");
        TypeText(Form2->Edit1->Widget(), typed);
        QCOMPARE(QByteArray::fromStdString(Form2->Edit1->Text()), saved);
    }

    // The board's terms in Cyrillic take the Serbian forms from the font whatever the
    // locale: б from DejaVu Sans upright, д п т from Liberation Sans Italic (its Serbian г
    // differs only in its spacing), never the glyphs the fonts map the letters to by
    // default, the Russian forms.
    void serbianLetterForms_data() {
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("letters");
        QTest::newRow("upright") << false << "DejaVu Sans" << QStringLiteral("б");
        QTest::newRow("italic") << true << "Liberation Sans" << QStringLiteral("дпт");
    }
    void serbianLetterForms() {
        QFETCH(bool, italic);
        QFETCH(QString, family);
        QFETCH(QString, letters);
        QFont board(QStringLiteral("Liberation Sans"));
        board.setPixelSize(21);
        board.setItalic(italic);
        const QFont font = SerbianLine::SerbianFont(board);
        const QRawFont raw = QRawFont::fromFont(font, QFontDatabase::Cyrillic);
        QCOMPARE(raw.familyName(), family);
        const QList<quint32> plain = raw.glyphIndexesForString(letters);
        const QList<quint32> serbian = SerbianLine(letters, font).GlyphIndexes();
        QCOMPARE(serbian.size(), letters.size());
        for (qsizetype i = 0; i < letters.size(); ++i)
            QVERIFY2(serbian[i] != plain[i], qPrintable(letters.mid(i, 1)));
        QVERIFY(SerbianLine(letters, font).Width() > 0);
    }

    // The twentieth letter typed as one Cyrillic letter of two Latin ones is cut at twenty.
    void typedCyrillicKeepsTheLimit() {
        Form2->Edit1->SetText("");
        TypeText(Form2->Edit1->Widget(), QString(19, 'a') + QStringLiteral("љ"));
        QCOMPARE(Form2->Edit1->Text(), std::string(19, 'a') + "l");
    }
};

WIDGET_TEST_MAIN(CyrillicTests)
#include "tst_cyrillic.moc"
