// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Serbian Latin to Cyrillic and back: the hard cases, and the table against the dictionary.
#include "cyrillic/Transliteration.h"
#include "cyrillic/TwoLetterTable.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace cyrillic;

namespace {

// Goes through UTF-32 so that each code point, č, ž and every Cyrillic letter included, is one
// element for ToCyrillic; the result comes back as a QString for comparison.
QString cyrillicOf(const QString& latin) {
    return QString::fromStdU32String(ToCyrillic(latin.toStdU32String()));
}

// The same round trip for ToLatin; the input may mix scripts, and Latin letters in it come back
// unchanged, as the last rows below show.
QString latinOf(const QString& text) {
    return QString::fromStdU32String(ToLatin(text.toStdU32String()));
}

} // namespace

class TransliterationTest : public QObject {
    Q_OBJECT

private slots:
    // The hard cases are Latin pairs that must stay two letters: "nadživeti" keeps д and ж apart,
    // "konjunkcija" gives н and ј, yet "konj" still gives њ. Case follows the letter: "Ljubav"
    // gives "Љубав", "LJUBAV" gives "ЉУБАВ".
    void toCyrillic_data() {
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("cyrillic");
        QTest::newRow("small") << "ljubav"
                               << "љубав";
        QTest::newRow("first capital") << "Ljubav"
                                       << "Љубав";
        QTest::newRow("all capitals") << "LJUBAV"
                                      << "ЉУБАВ";
        QTest::newRow("city") << "Ljubljana"
                              << "Љубљана";
        QTest::newRow("nj and dž") << "NJIVA DŽEP"
                                   << "ЊИВА ЏЕП";
        // The 33 Latin characters hold the three pairs lj, nj and dž, each one Cyrillic letter, so
        // the expected string has 30 letters.
        QTest::newRow("all letters") << "abcčćddžđefghijklljmnnjoprsštuvzž"
                                     << "абцчћдџђефгхијклљмнњопрсштувзж";
        QTest::newRow("all capitals of letters") << "ABCČĆDDŽĐEFGHIJKLLJMNNJOPRSŠTUVZŽ"
                                                 << "АБЦЧЋДЏЂЕФГХИЈКЛЉМНЊОПРСШТУВЗЖ";
        QTest::newRow("nadživeti") << "nadživeti"
                                   << "надживети";
        QTest::newRow("NADŽIVETI") << "NADŽIVETI"
                                   << "НАДЖИВЕТИ";
        QTest::newRow("podžanr") << "Podžanr"
                                 << "Поджанр";
        QTest::newRow("konjunkcija") << "konjunkcija"
                                     << "конјункција";
        QTest::newRow("injekcija") << "INJEKCIJE"
                                   << "ИНЈЕКЦИЈЕ";
        QTest::newRow("vanjezički") << "vanjezički"
                                    << "ванјезички";
        QTest::newRow("prefix before a piece") << "mikroinjekcija"
                                               << "микроинјекција";
        QTest::newRow("two-letter and one-letter in a word") << "nadživljavati"
                                                             << "надживљавати";
        QTest::newRow("one-letter beside a piece's look") << "konj kanjon"
                                                          << "коњ кањон";
        QTest::newRow("anchored piece at the start") << "anjon"
                                                     << "анјон";
        QTest::newRow("anchored piece inside a word") << "kanjon"
                                                      << "кањон";
        // Letters outside the Serbian alphabet (w, x, y, q), digits and the hyphen pass through
        // unchanged.
        QTest::newRow("foreign letters and digits") << "Wi-Fi 2024 xy q"
                                                    << "Wи-Фи 2024 xy q";
        QTest::newRow("punctuation and spaces") << " Đak, (ćup)! "
                                                << " Ђак, (ћуп)! ";
        QTest::newRow("empty") << ""
                               << "";
        // A space between l and j keeps them apart, so no љ is formed.
        QTest::newRow("lone l before a j") << "l j"
                                           << "л ј";
    }
    void toCyrillic() {
        QFETCH(QString, latin);
        QFETCH(QString, cyrillic);
        QCOMPARE(cyrillicOf(latin), cyrillic);
    }

    // A capital Љ, Њ or Џ becomes "Lj" when it stands alone or before small letters, and "LJ"
    // among capitals: "КОЊ" gives "KONJ", but "Коњ и Џ" gives "Dž".
    void toLatin_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("latin");
        QTest::newRow("small") << "љубав"
                               << "ljubav";
        QTest::newRow("first capital") << "Љубав"
                                       << "Ljubav";
        QTest::newRow("all capitals") << "ЉУБАВ"
                                      << "LJUBAV";
        QTest::newRow("capital letter alone") << "Љ"
                                              << "Lj";
        QTest::newRow("capital at the end of capitals") << "КОЊ"
                                                        << "KONJ";
        QTest::newRow("capital at the end of a word") << "Коњ и Џ"
                                                      << "Konj i Dž";
        QTest::newRow("two letters") << "НАДЖИВЕТИ"
                                     << "NADŽIVETI";
        QTest::newRow("all letters") << "абвгдђежзијклљмнњопрстћуфхцчџш"
                                     << "abvgdđežzijklljmnnjoprstćufhcčdžš";
        QTest::newRow("capitals") << "АБВГДЂЕЖЗИЈКЛЉМНЊОПРСТЋУФХЦЧЏШ"
                                  << "ABVGDĐEŽZIJKLLJMNNJOPRSTĆUFHCČDŽŠ";
        QTest::newRow("mixed scripts") << "Beograd Београд 1"
                                       << "Beograd Beograd 1";
        QTest::newRow("Latin stays") << "čćšžđ ČĆŠŽĐ"
                                     << "čćšžđ ČĆŠŽĐ";
    }
    void toLatin() {
        QFETCH(QString, text);
        QFETCH(QString, latin);
        QCOMPARE(latinOf(text), latin);
        // HasCyrillic must be true exactly when conversion changed the text: false for "Latin
        // stays", true for "mixed scripts".
        QCOMPARE(HasCyrillic(text.toStdU32String()), text != latin);
    }

    // Every word of the Serbian dictionary goes to Latin and back to itself, except the
    // ones it spells both ways; so the shipped table is the dictionary's.
    void tableAgreesWithDictionary() {
        // The test is skipped, not failed, when this system path of the hunspell Serbian
        // dictionary cannot be opened.
        QFile dictionary(QStringLiteral("/usr/share/hunspell/sr_RS.dic"));
        if (!dictionary.open(QIODevice::ReadOnly))
            QSKIP("the Serbian dictionary (hunspell-sr) is not installed");
        QStringList words;
        // A hunspell .dic opens with a word-count line, hence mid(1); each entry is word/flags, so
        // only the part before the slash is kept, and blank lines are dropped.
        for (const QByteArray& line : dictionary.readAll().split('\n').mid(1)) {
            const QString word = QString::fromUtf8(line.split('/').first()).trimmed();
            if (!word.isEmpty())
                words.append(word);
        }
        // Keeps a truncated or different file from passing with too few words.
        QVERIFY(words.size() > 100000);
        // A Latin spelling that stands for two Cyrillic words has no one answer.
        QHash<QString, QSet<QString>> spellings;
        // Groups the lowercased dictionary words by their lowercased Latin form; a group of two or
        // more means one Latin spelling stands for several Cyrillic words.
        for (const QString& word : words)
            spellings[latinOf(word).toLower()].insert(word.toLower());
        QSet<QString> undecided;
        // Entries are matched against the lowercased Latin, so only an entry written in lowercase
        // can ever match.
        for (std::u32string_view word : UndecidedWords)
            undecided.insert(QString::fromStdU32String(std::u32string(word)));
        // Only a Latin form containing lj, nj or dž can convert back wrongly; the search ignores
        // case, so "LJ" and "Dž" count too.
        const QRegularExpression pair(QStringLiteral("lj|nj|dž"),
                                      QRegularExpression::CaseInsensitiveOption);
        int checked = 0;
        QStringList wrong;
        for (const QString& word : words) {
            const QString latin = latinOf(word);
            // A word is skipped when its Latin form has no pair, is shared with another word, or
            // is listed as undecided.
            if (!latin.contains(pair) || spellings[latin.toLower()].size() > 1 ||
                undecided.contains(latin.toLower()))
                continue;
            ++checked;
            // The comparison keeps case; each failure is recorded as word, Latin form and the
            // wrong Cyrillic.
            if (cyrillicOf(latin) != word)
                wrong.append(word + QStringLiteral(" -> ") + latin + QStringLiteral(" -> ") +
                             cyrillicOf(latin));
        }
        // At most the first 20 failures are shown, joined by "; ", to keep the message short.
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 20).join(QStringLiteral("; "))));
        // Ensures that skipping cannot leave so few words that the test passes with almost nothing
        // checked.
        QVERIFY(checked > 5000);
    }
};

// The conversions need no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TransliterationTest)
#include "tst_transliteration.moc"
