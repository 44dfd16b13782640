// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windowing layer on its own: forms, controls, keys and placement from inline descriptions.
#include "Fixture.h"

#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/CheckBox.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/FormDescription.h"
#include "platform/IdleWork.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/ProgressBar.h"
#include "platform/QtBridge.h"
#include "platform/SysUtils.h"
#include "platform/Timer.h"
#include "platform/VirtualKeys.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// A form built from description text, with two handlers to bind.
class TestForm : public TForm {
public:
    // The form is always built from the text under the name Test.form, so every error this
    // constructor raises starts with that name, as the formErrors rows expect.
    TestForm(std::string_view text) : TForm(Application, u8"Test.form", AsUtf8(text)) {
        // Maps the handler names a description may use after an On... property to the members
        // below. A name missing from this table is reported as an unknown handler, and a member
        // whose signature does not match the event is reported as not fitting it.
        BindHandlers<TestForm>({
            {"Clicked", &TestForm::Clicked},
            {"Throws", &TestForm::Throws},
            {"KeyDown", &TestForm::KeyDown},
            {"Painted", &TestForm::Painted},
        });
    }
    // In panelForm both the panel and the check box are bound to this handler, so clicks counts
    // clicks on either one.
    void Clicked(TObject*) { ++clicks; }
    // The exception leaves the handler so that handlerErrorIsReported can check how the layer
    // reports it.
    void Throws(TObject*) { throw Exception("the handler failed"); }
    // Records each key code in the order it arrives. The code is only read, so the key still goes
    // on to the focused control afterwards.
    void KeyDown(TObject*, Word& key, TShiftState) { keys.push_back(key); }
    // Counted so that controlsDrawnOnceRaiseNoPaint can show the form's own OnPaint never fires.
    void Painted(TObject*) { ++paints; }

    // Each test builds a new form, so the counters start at zero every time.
    int clicks = 0;
    int paints = 0;
    std::vector<Word> keys;
};

// Shared description for most tests. KeyPreview with OnKeyDown sends keys to the form before the
// focused control. The button raises an exception. The edit holds at most 3 characters. The panel
// caption has a non-ASCII letter, which is stored as a single byte.
const char* const panelForm = R"(object Form9: TForm
  Caption = 'Test'
  KeyPreview = True
  OnKeyDown = KeyDown
  object Panel1: TPanel
    Left = 10
    Top = 10
    Width = 120
    Height = 40
    Caption = 'Kuća'
    Color = clSilver
    OnClick = Clicked
  end
  object Button1: TButton
    Left = 10
    Top = 60
    Width = 80
    Height = 25
    Caption = 'Go'
    OnClick = Throws
  end
  object Edit1: TEdit
    Left = 10
    Top = 90
    Width = 80
    Height = 21
    MaxLength = 3
  end
  object CheckBox1: TCheckBox
    Left = 10
    Top = 120
    Width = 80
    Height = 17
    Caption = 'Box'
    OnClick = Clicked
  end
end
)";

// The part of the image inside the bevel that differs from the panel's colour in its
// top left corner: where the panel's caption is inked.
QRect inkOf(const QImage& image, int bevel) {
    // The colour is sampled one pixel inside the bevel, at (2, 2) for a bevel of 1. This assumes
    // the caption never reaches the top left corner.
    const QRgb background = image.pixel(bevel + 1, bevel + 1);
    // Starts empty. Uniting an empty QRect with a 1x1 rectangle gives that rectangle, so the
    // result grows into the bounding box of every differing pixel.
    QRect ink;
    // The bounds skip the bevel-wide border on every side. For a 275-wide image with bevel 1, x
    // runs from 1 to 273.
    for (int y = bevel; y < image.height() - bevel; ++y) {
        for (int x = bevel; x < image.width() - bevel; ++x) {
            if (image.pixel(x, y) != background)
                ink |= QRect(x, y, 1, 1);
        }
    }
    // The result is empty when no pixel differs from the sampled colour, so callers check isEmpty
    // before reading its edges.
    return ink;
}

// A clue cell of the board: its size, colour and font.
std::string cellForm(int width, const char* caption) {
    // Builds a 1200x100 form holding one 45-high panel at the origin. Only the width and caption
    // change. The caption is placed between quotes without escaping, so it must not contain a
    // single quote.
    return "object F: TForm\n  ClientWidth = 1200\n  ClientHeight = 100\n  object P: TPanel\n"
           "    Left = 0\n    Top = 0\n    Width = " +
           std::to_string(width) + "\n    Height = 45\n    Caption = '" + caption +
           "'\n    Color = clSilver\n    Font.Name = 'Microsoft Sans Serif'\n"
           "    Font.Height = -21\n  end\nend\n";
}

std::string formWith(const std::string& line) {
    return "object Form9: TForm\n  Caption = 'Test'\n" + line + "\nend\n";
}

} // namespace

// QTest runs each private slot as a test. A slot ending in _data supplies the rows that its
// namesake fetches with QFETCH.
class LayerTests : public QObject {
    Q_OBJECT

private slots:
    // QTest calls init before every test function, so no form from an earlier test is left alive
    // when the next one starts.
    void init() { Application->DestroyForms(); }

    // Accepted forms are leading blanks, a sign, leading zeros and the hex prefixes $, x, X, 0x
    // and 0X, within the 32-bit int range. The value column is ignored on invalid rows.
    void strToInt_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("decimal") << QByteArray("60") << true << 60;
        QTest::newRow("leading blanks") << QByteArray("  60") << true << 60;
        QTest::newRow("plus") << QByteArray("+7") << true << 7;
        QTest::newRow("minus") << QByteArray("-99") << true << -99;
        QTest::newRow("leading zeros") << QByteArray("007") << true << 7;
        QTest::newRow("dollar hex") << QByteArray("$3C") << true << 60;
        QTest::newRow("x hex") << QByteArray("x3c") << true << 60;
        QTest::newRow("X hex") << QByteArray("X3C") << true << 60;
        QTest::newRow("0x hex") << QByteArray("0x3C") << true << 60;
        QTest::newRow("0X hex") << QByteArray("0X3c") << true << 60;
        QTest::newRow("negative hex") << QByteArray("-$10") << true << -16;
        QTest::newRow("largest") << QByteArray("2147483647") << true << 2147483647;
        // The literal 2147483648 does not fit in int. It is written as long long, negated, then
        // cast, so no int overflow occurs.
        QTest::newRow("smallest") << QByteArray("-2147483648") << true << int(-2147483648LL);
        QTest::newRow("too large") << QByteArray("2147483648") << false << 0;
        QTest::newRow("hex too large") << QByteArray("$100000000") << false << 0;
        QTest::newRow("empty") << QByteArray("") << false << 0;
        QTest::newRow("blank only") << QByteArray(" ") << false << 0;
        QTest::newRow("letters") << QByteArray("abc") << false << 0;
        // Leading blanks are skipped but trailing ones make the text invalid. The next row shows
        // the same for inner blanks.
        QTest::newRow("trailing blank") << QByteArray("60 ") << false << 0;
        QTest::newRow("inner blank") << QByteArray("6 0") << false << 0;
        QTest::newRow("sign only") << QByteArray("-") << false << 0;
        QTest::newRow("prefix only") << QByteArray("$") << false << 0;
        QTest::newRow("0x only") << QByteArray("0x") << false << 0;
        QTest::newRow("blank after sign") << QByteArray("- 5") << false << 0;
        QTest::newRow("decimal point") << QByteArray("1.5") << false << 0;
        QTest::newRow("hex digit in decimal") << QByteArray("1A") << false << 0;
    }

    // Valid rows compare the value directly. Invalid rows expect EConvertError, whose message
    // quotes the text as given. For example, "1.5" gives "'1.5' is not a valid integer value".
    void strToInt() {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        if (valid) {
            QCOMPARE(StrToInt(text.toStdString()), value);
            return;
        }
        try {
            StrToInt(text.toStdString());
            // Reached only when StrToInt returns normally on text that should fail.
            QFAIL("no error raised");
        } catch (const EConvertError& error) {
            QCOMPARE(error.Message(), "'" + text.toStdString() + "' is not a valid integer value");
        }
    }

    void intToStr() {
        QCOMPARE(IntToStr(299), AnsiString("299"));
        QCOMPARE(IntToStr(-1), AnsiString("-1"));
    }

    // Every byte has its own character and comes back from it unchanged, so any
    // file content survives display and editing.
    void codecRoundTripsAllBytes() {
        // Holds every byte value from 0 to 255 in ascending order.
        AnsiString all;
        for (int b = 0; b < 256; ++b)
            all += static_cast<char>(b);
        const QString shown = ToQString(all);
        // One character for each byte, so no byte is dropped or expanded into several characters.
        QCOMPARE(shown.size(), 256);
        // 256 distinct characters mean no two bytes share one. Without this, FromQString could not
        // tell them apart on the way back.
        QCOMPARE(QSet<QChar>(shown.begin(), shown.end()).size(), 256);
        QVERIFY(FitsCp1250(shown));
        // Both conversion paths must give the original bytes back: through QString here, and
        // through UTF-8 on the next line.
        QCOMPARE(FromQString(shown), all);
        QCOMPARE(Utf8ToCp1250(Cp1250ToUtf8(all)), std::optional<AnsiString>(all));
    }

    void codecLetters_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("codePoint");
        // Each pair is checked in both directions, so each listed byte and code point must match
        // one to one. The row name is the byte as two hex digits.
        const std::pair<int, int> letters[] = {
            {0xE8, 0x010D}, {0xE6, 0x0107}, {0x9A, 0x0161}, {0x9E, 0x017E}, {0xF0, 0x0111},
            {0xC8, 0x010C}, {0xC6, 0x0106}, {0x8A, 0x0160}, {0x8E, 0x017D}, {0xD0, 0x0110},
            {0x80, 0x20AC}, {0x81, 0x0081}, {0x83, 0x0083}, {0x88, 0x0088}, {0x90, 0x0090},
            {0x98, 0x0098}, {0x41, 0x0041}};
        for (const auto& [byte, codePoint] : letters)
            QTest::addRow("%02X", byte) << byte << codePoint;
    }

    void codecLetters() {
        QFETCH(int, byte);
        QFETCH(int, codePoint);
        // The cast to unsigned char keeps bytes above 0x7F from being sign-extended before
        // conversion.
        QCOMPARE(int(Cp1250ToUnicode(static_cast<unsigned char>(byte))), codePoint);
        // A byte that can be represented comes back wrapped in the optional. An empty optional
        // means the character has no byte.
        QCOMPARE(UnicodeToCp1250(char32_t(codePoint)), std::optional<unsigned char>(byte));
    }

    void codecRefusesOtherCharacters() {
        // Refusal is signalled by an empty optional, or by false from FitsCp1250, never by a
        // substitute byte.
        QVERIFY(!UnicodeToCp1250(U'Ω'));
        QVERIFY(!Utf8ToCp1250(AsUtf8("\xCE\xA9"))); // Ω
        QVERIFY(!Utf8ToCp1250(AsUtf8("\xC4")));     // cut short
        QVERIFY(!FitsCp1250(QStringLiteral("aΩ")));
    }

    void readerSyntaxErrors_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("no end") << QByteArray("object F: TForm\n  Caption = 'x'\n")
                                << "T.form, line 2: 'end' missing for object F";
        QTest::newRow("no object")
            << QByteArray("Caption = 'x'\n") << "T.form, line 1: expected 'object Name: TClass'";
        QTest::newRow("no value") << QByteArray("object F: TForm\n  Caption =\nend\n")
                                  << "T.form, line 2: a value is missing";
        QTest::newRow("open string") << QByteArray("object F: TForm\n\n  Caption = 'x\nend\n")
                                     << "T.form, line 3: a string is not closed";
        QTest::newRow("bad word") << QByteArray("object F: TForm\n  Left = 1x\nend\n")
                                  << "T.form, line 2: unknown value '1x'";
        QTest::newRow("open set") << QByteArray(
                                         "object F: TForm\n  BorderIcons = [biMinimize\nend\n")
                                  << "T.form, line 2: a set is not closed";
        QTest::newRow("after end") << QByteArray("object F: TForm\nend\nend\n")
                                   << "T.form, line 3: text after the last 'end'";
        QTest::newRow("outside Windows-1250")
            << QByteArray("object F: TForm\n  Caption = '\xCE\xA9'\nend\n")
            << "T.form, line 2: a string has a character outside Windows-1250";
    }

    // Only the start of the message is checked with startsWith, so the reader may append more
    // detail after the expected text.
    void readerSyntaxErrors() {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        try {
            ParseDescription(AsUtf8(text.toStdString()), u8"T.form");
            QFAIL("no error raised");
        } catch (const Exception& error) {
            const QString got = ToQString(error.Message());
            QVERIFY2(got.startsWith(message), qPrintable(got));
        }
    }

    void readerValues() {
        const auto root =
            ParseDescription(AsUtf8("// a comment\nobject F: TForm\n  Caption = 'It''s "
                                    "\xC4\x8D'\n  Left = -11\n  BorderIcons = [biSystemMenu, "
                                    "biMinimize]\n  Font.Height = $10\n  object P: "
                                    "TPanel\n  end\nend\n"),
                             u8"T.form");
        QCOMPARE(root.name, std::string("F"));
        // Properties are kept in description order, so index 0 is Caption even though the comment
        // line comes first.
        QCOMPARE(root.properties.at(0).String(), AnsiString("It's \xE8"));
        QCOMPARE(root.properties.at(1).Integer(), -11);
        QCOMPARE(root.properties.at(2).Set(),
                 (std::vector<std::string>{"biSystemMenu", "biMinimize"}));
        // A dotted name is kept whole as one property name, not split into a nested object.
        QCOMPARE(root.properties.at(3).name, std::string("Font.Height"));
        QCOMPARE(root.properties.at(3).Integer(), 16);
        QCOMPARE(root.children.at(0).className, std::string("TPanel"));
        // A child's line is the line of its object header.
        QCOMPARE(root.children.at(0).line, 7);
    }

    // A wrong word in a description names the description, the line and the word.
    void formErrors_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("class") << "  object X: TGrid\n  end"
                               << "Test.form, line 3: unknown class TGrid";
        QTest::newRow("property") << "  Colour = clRed"
                                  << "Test.form, line 3: unknown property Colour";
        QTest::newRow("value") << "  Color = clPink"
                               << "Test.form, line 3: unknown value clPink for Color";
        QTest::newRow("value kind") << "  Left = 'ten'"
                                    << "Test.form, line 3: unknown value 'ten' for Left";
        QTest::newRow("set item") << "  BorderIcons = [biClose]"
                                  << "Test.form, line 3: unknown value 'biClose' for BorderIcons";
        QTest::newRow("handler") << "  OnPaint = FormPaint"
                                 << "Test.form, line 3: unknown handler FormPaint";
        // An event name the class lacks is reported as an unknown property. An unknown handler
        // name gets a message of its own.
        QTest::newRow("event") << "  OnScroll = Clicked"
                               << "Test.form, line 3: unknown property OnScroll";
        // Clicked exists, but its signature does not match what OnCloseQuery needs.
        QTest::newRow("handler kind")
            << "  OnCloseQuery = Clicked"
            << "Test.form, line 3: handler Clicked does not fit OnCloseQuery";
        QTest::newRow("control property") << "  object P: TPanel\n    Text = 'x'\n  end"
                                          << "Test.form, line 4: unknown property Text";
        QTest::newRow("picture") << "  object I: TImage\n    Picture = 'none.svg'\n  end"
                                 << "Test.form, line 4: no picture named none.svg";
        QTest::newRow("twice") << "  object P: TPanel\n  end\n  object P: TPanel\n  end"
                               << "Test.form, line 5: a second control named P";
        QTest::newRow("letters in a value") << "  Color = 'Kuća'"
                                            << "Test.form, line 3: unknown value 'Kuća' for Color";
        // Outside quotes a non-ASCII letter does not form a name, so the whole line is quoted as a
        // syntax error. Inside quotes it is an unknown value.
        QTest::newRow("letters in a line")
            << "  Kuća = 1"
            << "Test.form, line 3: expected 'Name = value', found 'Kuća = 1'";
    }

    // The whole message is compared here, unlike the prefix check in readerSyntaxErrors.
    void formErrors() {
        QFETCH(QString, line);
        QFETCH(QString, message);
        try {
            // The error comes from the constructor, so the form never exists and only the message
            // is checked.
            TestForm form(formWith(line.toStdString()));
            QFAIL("no error raised");
        } catch (const Exception& error) {
            QCOMPARE(ToQString(error.Message()), message);
        }
    }

    // A description's own name shows in its errors with its letters as they are.
    void errorNamesTheDescription() {
        try {
            // The description name is passed as UTF-8, and the message must show its letter
            // unchanged after conversion to QString.
            TForm form(Application, u8"Kuća.form", AsUtf8(formWith("  Colour = clRed")));
            QFAIL("no error raised");
        } catch (const Exception& error) {
            QCOMPARE(ToQString(error.Message()),
                     QString("Kuća.form, line 3: unknown property Colour"));
        }
    }

    void membersAreFoundByNameAndClass() {
        TestForm form(panelForm);
        // FindComponent searches by name, and dynamic_cast confirms the class. A missing name
        // gives null, as the last check shows.
        auto* panel = dynamic_cast<TPanel*>(form.FindComponent("Panel1"));
        QVERIFY(panel);
        // The literal is split in two so that the "a" is not read as part of the preceding hex
        // escape.
        QCOMPARE(panel->Caption(), AnsiString("Ku\xE6"
                                              "a"));
        QCOMPARE(panel->Color(), clSilver);
        QVERIFY(!form.FindComponent("Panel2"));
    }

    // A disabled panel looks exactly like an enabled one and takes no clicks.
    void disabledPanelLooksTheSameAndTakesNoClicks() {
        TestForm form(panelForm);
        form.Show();
        auto* panel = dynamic_cast<TPanel*>(form.FindComponent("Panel1"));
        // The grab is taken only after the window is exposed, so the image is the panel as drawn
        // in a shown window.
        QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));
        const QImage enabled = panel->Widget()->grab().toImage();
        QTest::mouseClick(panel->Widget(), Qt::LeftButton);
        QCOMPARE(form.clicks, 1);

        panel->SetEnabled(false);
        // The images must match pixel for pixel, so disabling must not grey out the colour or the
        // caption.
        QCOMPARE(panel->Widget()->grab().toImage(), enabled);
        // The click is swallowed while disabled, so the count stays at 1. Re-enabling restores
        // clicks.
        QTest::mouseClick(panel->Widget(), Qt::LeftButton);
        QCOMPARE(form.clicks, 1);

        panel->SetEnabled(true);
        QTest::mouseClick(panel->Widget(), Qt::LeftButton);
        QCOMPARE(form.clicks, 2);
    }

    void panelDrawsColourAndCaption() {
        TestForm form(panelForm);
        form.Show();
        auto* panel = dynamic_cast<TPanel*>(form.FindComponent("Panel1"));
        // The colour shows at once, without waiting for the event loop, and a second change
        // replaces the first.
        panel->SetColor(clAqua);
        QCOMPARE(QColor(PixelAt(panel, 5, 20)), QColor(0, 255, 255));
        panel->SetColor(clRed);
        QCOMPARE(QColor(PixelAt(panel, 5, 20)), QColor(255, 0, 0));
    }

    // The error report: a stop icon, the message with a full stop, and the loop goes on.
    void handlerErrorIsReported() {
        TestForm form(panelForm);
        form.Show();
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        // Registered before the click because the report opens while the click is being handled.
        // Accepting the box lets the click return so the checks can run.
        WhenModalOpens([&](QWidget* window) {
            text = MessageBoxText(window);
            icon = qobject_cast<QMessageBox*>(window)->icon();
            title = window->windowTitle();
            AcceptMessageBox(window);
        });
        QTest::mouseClick(dynamic_cast<TButton*>(form.FindComponent("Button1"))->Widget(),
                          Qt::LeftButton);
        // A full stop is appended to the exception text.
        QCOMPARE(text, QString("the handler failed."));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(title, QString("tst_layer"));
    }

    void editRefusesWhatItCannotHold() {
        TestForm form(panelForm);
        form.Show();
        auto* edit = dynamic_cast<TEdit*>(form.FindComponent("Edit1"));
        edit->SetFocus();
        // Of the five characters, Ω cannot be stored as a byte and is refused. The limit of 3 then
        // stops the fifth, leaving three bytes.
        TypeText(edit->Widget(), QStringLiteral("čΩ1ž2"));
        QCOMPARE(QByteArray::fromStdString(edit->Text()).toHex(), QByteArray("e8319e"));
        // Setting the text from code is not cut to MaxLength. Only typing is.
        edit->SetText("a longer name than three");
        QCOMPARE(edit->Text(), AnsiString("a longer name than three"));
    }

    // An edit takes its font while its window is hidden and lays its text out in
    // it once shown, whether it appears with its window or later.
    void editWritesInItsFontOnceShown_data() {
        QTest::addColumn<bool>("visibleAtStart");
        QTest::newRow("with its window") << true;
        QTest::newRow("shown later") << false;
    }

    void editWritesInItsFontOnceShown() {
        QFETCH(bool, visibleAtStart);
        // The edit's font is -40 against the form's default. Only Visible differs between the
        // rows.
        TestForm form(std::string("object F: TForm\n  object E: TEdit\n    Width = 300\n"
                                  "    Height = 60\n    Text = 'Kuća'\n    Font.Height = -40\n"
                                  "    Visible = ") +
                      (visibleAtStart ? "True" : "False") + "\n  end\nend\n");
        auto* edit = dynamic_cast<TEdit*>(form.FindComponent("E"));
        form.Show();
        // In the first row the edit is already visible, so this call must change nothing.
        edit->SetVisible(true);
        auto* line = static_cast<QLineEdit*>(edit->Widget());
        QVERIFY(line->isVisible());
        // A cursor at least one font line high shows that the text is laid out in the edit's own
        // font, not a smaller default one.
        const int cursorHeight = line->inputMethodQuery(Qt::ImCursorRectangle).toRect().height();
        const int lineHeight = QFontMetrics(line->font()).height();
        QVERIFY2(cursorHeight >= lineHeight,
                 qPrintable(QStringLiteral("cursor %1 high in a font %2 high")
                                .arg(cursorHeight)
                                .arg(lineHeight)));
    }

    void checkBoxClickComesOnlyFromTheUser() {
        TestForm form(panelForm);
        form.Show();
        auto* box = dynamic_cast<TCheckBox*>(form.FindComponent("CheckBox1"));
        // Changing the state from code raises no OnClick.
        box->SetChecked(true);
        QCOMPARE(form.clicks, 0);
        // The click at (5, 8) lands inside the 17-high box. It toggles the box from checked to
        // unchecked and raises OnClick exactly once.
        QTest::mouseClick(box->Widget(), Qt::LeftButton, {}, QPoint(5, 8));
        QCOMPARE(form.clicks, 1);
        QVERIFY(!box->Checked());
    }

    // Keys reach the form first, as the platform's virtual-key codes.
    void keyPreviewSeesKeysFirst() {
        TestForm form(panelForm);
        form.Show();
        auto* edit = dynamic_cast<TEdit*>(form.FindComponent("Edit1"));
        edit->SetFocus();
        // With the Shift modifier, QTest sends the Shift press itself before F6, so three clicks
        // yield four codes.
        QTest::keyClick(edit->Widget(), Qt::Key_F6, Qt::ShiftModifier);
        QTest::keyClick(edit->Widget(), Qt::Key_Escape);
        QTest::keyClick(edit->Widget(), Qt::Key_A);
        // The letter arrives as its uppercase code 'A', while the edit receives lowercase "a"
        // because Shift is not held.
        QCOMPARE(form.keys, (std::vector<Word>{vkShift, vkF6, vkEscape, 'A'}));
        QCOMPARE(edit->Text(), AnsiString("a"));
    }

    // What reaches the screen follows every step of the bar, however small.
    void progressBarIsRedrawnAtEveryStep() {
        // The bar is 289 pixels wide for a Max of 300, so each step is less than one pixel. Some
        // steps change no pixel, others change one.
        TestForm form("object F: TForm\n  ClientWidth = 400\n  ClientHeight = 60\n"
                      "  object P: TProgressBar\n    Left = 10\n    Top = 20\n    Width = 289\n"
                      "    Height = 17\n    Max = 300\n  end\nend\n");
        auto* bar = dynamic_cast<TProgressBar*>(form.FindComponent("P"));
        // Set before Show, so the first paint draws a full bar.
        bar->SetPosition(300);
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));
        QWidget* widget = bar->Widget();
        // The bar's position is relative to the form, so this grabs the screen area under the bar.
        const auto onScreen = [&] {
            return widget->screen()
                ->grabWindow(form.Widget()->winId(), widget->x(), widget->y(), widget->width(),
                             widget->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        for (int position = 299; position >= 290; --position) {
            bar->SetPosition(position);
            const QImage drawn = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // QTRY retries until the screen shows exactly what the widget would draw at this
            // position, with the position in the failure message.
            QTRY_VERIFY2(onScreen() == drawn, qPrintable(QString::number(position)));
        }
    }

    // A caption too wide for its panel shrinks until it fits; one that fits is
    // drawn at the panel's own size.
    void captionFitsItsPanel_data() {
        QTest::addColumn<QByteArray>("caption");
        QTest::addColumn<bool>("fits");
        QTest::newRow("long term") << QByteArray("ELEKTROENERGETIČARKA") << false;
        QTest::newRow("short term") << QByteArray("KUĆA") << true;
        QTest::newRow("placeholder") << QByteArray("A1") << true;
    }

    void captionFitsItsPanel() {
        QFETCH(QByteArray, caption);
        QFETCH(bool, fits);
        TestForm cell(cellForm(275, caption.constData()));
        // The 1201-wide panel gives the caption's size and ink when it has room to spare.
        TestForm wide(cellForm(1201, caption.constData())); // odd as 275: the same half pixel
        const QImage inCell =
            dynamic_cast<TPanel*>(cell.FindComponent("P"))->Widget()->grab().toImage();
        const QImage inWide =
            dynamic_cast<TPanel*>(wide.FindComponent("P"))->Widget()->grab().toImage();
        const QRect ink = inkOf(inCell, 1);
        const QRect freeInk = inkOf(inWide, 1);
        QVERIFY(!ink.isEmpty());
        // The ink must stay clear of the bevel and one more pixel on each side.
        QVERIFY2(ink.left() > 1 && ink.right() < inCell.width() - 2,
                 qPrintable(QStringLiteral("ink from %1 to %2").arg(ink.left()).arg(ink.right())));
        if (fits) {
            // A caption that fits is drawn identically in both panels, in size and in pixels.
            QCOMPARE(ink.size(), freeInk.size());
            QCOMPARE(inCell.copy(ink), inWide.copy(freeInk));
        } else {
            QVERIFY(ink.width() < freeInk.width());
            // For the 275-wide cell the shrunk ink must be wider than 275 * 3 / 4 = 206 pixels.
            QVERIFY(ink.width() > inCell.width() * 3 / 4); // the largest size that fits
        }
    }

    // An auto-sized label is fitted to the font its description ends with; the
    // form's font it starts from leaves no trace in its size.
    void labelFitsItsDescribedFont() {
        // The form's font is -40 and the label's is -11. The described Height of 5 is replaced by
        // auto-sizing.
        TestForm form("object F: TForm\n  Font.Height = -40\n  object L: TLabel\n"
                      "    Height = 5\n    Caption = 'Kuća'\n    Font.Height = -11\n  end\nend\n");
        auto* label = dynamic_cast<TLabel*>(form.FindComponent("L"));
        QVERIFY(label);
        const QFontMetrics metrics(label->Widget()->font());
        QCOMPARE(label->Height(), metrics.height());
        // The width is the caption's advance in the label's final font plus 2.
        QCOMPARE(label->Width(), metrics.horizontalAdvance(QStringLiteral("Kuća")) + 2);
    }

    // A form nobody has shown yet leaves its widgets and text measuring until it is
    // shown; what a handler reads from it is the same before and after that.
    void neverShownFormReadsTheSame_data() {
        QTest::addColumn<QByteArray>("control");
        // Each row is the body of one control. The text spliced after it begins with "  end", so
        // every row must end with a newline.
        QTest::newRow("auto-sized label")
            << QByteArray("Left = 7\n    Top = 9\n    Width = 5\n    Height = 3\n"
                          "    Caption = 'Kuća i škola'\n    Font.Height = -16\n");
        QTest::newRow("label of fixed size")
            << QByteArray("Width = 33\n    Height = 12\n    AutoSize = False\n"
                          "    Caption = 'Kuća i škola'\n");
        // The 13-character text exceeds MaxLength 5, yet it must read back whole before and after
        // showing.
        QTest::newRow("edit, text past its limit, disabled, with a hint")
            << QByteArray("Left = 20\n    Width = 90\n    Height = 21\n    MaxLength = 5\n"
                          "    Text = 'pojmovi12.txt'\n    Enabled = False\n    Hint = 'broj'\n"
                          "    ShowHint = True\n");
        QTest::newRow("hidden edit") << QByteArray("Text = 'Edit1'\n    Visible = False\n");
    }

    void neverShownFormReadsTheSame() {
        QFETCH(QByteArray, control);
        // Only label rows contain Caption, so this picks the class.
        const bool label = control.contains("Caption");
        TestForm form("object F: TForm\n  ClientWidth = 300\n  ClientHeight = 100\n"
                      "  object C: " +
                      std::string(label ? "TLabel" : "TEdit") + "\n    " + control.toStdString() +
                      "  end\nend\n");
        auto* c = dynamic_cast<TControl*>(form.FindComponent("C"));
        // Reads every value a handler could see, plus the text and limit when the control is an
        // edit.
        const auto read = [c] {
            QStringList seen{QString::number(c->Left()),       QString::number(c->Top()),
                             QString::number(c->Width()),      QString::number(c->Height()),
                             QString::number(c->Visible()),    QString::number(c->Enabled()),
                             QString::fromStdString(c->Hint())};
            if (auto* edit = dynamic_cast<TEdit*>(c))
                seen << QString::fromStdString(edit->Text()) << QString::number(edit->MaxLength());
            return seen;
        };
        // Read before any widget has been shown, then compared with a second read after the form
        // is exposed.
        const QStringList neverShown = read();
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));
        QCOMPARE(read(), neverShown);
        // What is drawn agrees with what is read.
        QWidget* widget = c->Widget();
        // The widget's geometry, visibility, enablement and tooltip must match the values read.
        QCOMPARE(widget->geometry(), QRect(c->Left(), c->Top(), c->Width(), c->Height()));
        QCOMPARE(widget->isVisible(), c->Visible());
        QCOMPARE(widget->isEnabled(), c->Enabled());
        QCOMPARE(widget->toolTip(), QString::fromStdString(c->Hint()));
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            QCOMPARE(FromQString(line->text()), dynamic_cast<TEdit*>(c)->Text());
        // Only the auto-sized label is checked against its measured caption. The fixed label keeps
        // its described width of 33.
        if (label && control.contains("AutoSize") == false) {
            const QFontMetrics metrics(widget->font());
            QCOMPARE(c->Width(), metrics.horizontalAdvance(QStringLiteral("Kuća i škola")) + 2);
        }
    }

    void progressBarRange() {
        TestForm form("object F: TForm\n  object P: TProgressBar\n    Max = 180\n  end\nend\n");
        auto* bar = dynamic_cast<TProgressBar*>(form.FindComponent("P"));
        QCOMPARE(bar->Max(), 180);
        // A Max of 0 is accepted, and a Position of -1 below the range is kept as is.
        bar->SetMax(0);
        bar->SetPosition(-1);
        QCOMPARE(bar->Position(), -1);
        try {
            // A negative Max raises an exception and leaves the previous Max of 0 in place.
            bar->SetMax(-5);
            QFAIL("no error raised");
        } catch (const Exception& error) {
            QCOMPARE(error.Message(), AnsiString("TProgressBar property out of range"));
        }
        QCOMPARE(bar->Max(), 0);
    }

    // Idle work waits for its window's first paint, runs in the order it came, and
    // waits while a modal window is up.
    void idleWorkWaitsForThePaintAndForModalWindows() {
        IdleWork work;
        QStringList ran;
        QWidget window;
        window.resize(120, 80);
        // Registered before any work is queued and before the window is shown. The 50 ms wait
        // proves nothing runs before the first paint.
        work.StartAfterFirstPaint(&window);
        work.Add([&] { ran << "a"; });
        work.Add([&] { ran << "b"; });
        QTest::qWait(50);
        QCOMPARE(ran, QStringList());
        window.show();
        QTRY_COMPARE(ran, (QStringList{"a", "b"}));

        QWidget modal;
        modal.setWindowModality(Qt::ApplicationModal);
        modal.show();
        // The modal window must be active before "c" is queued, so the second wait tests the modal
        // hold, not a race.
        QTRY_VERIFY(QApplication::activeModalWidget() == &modal);
        work.Add([&] { ran << "c"; });
        QTest::qWait(50);
        QCOMPARE(ran.size(), 2);
        modal.hide();
        // Hiding the modal window releases the held item, which runs after the earlier two.
        QTRY_COMPARE(ran, (QStringList{"a", "b", "c"}));
    }

    // Drawing a form's controls off the screen draws them, never the form: its
    // OnPaint is not raised.
    void controlsDrawnOnceRaiseNoPaint() {
        TestForm form(R"(object F: TForm
  OnPaint = Painted
  object Panel1: TPanel
    Width = 120
    Height = 40
    Caption = 'Kuća'
  end
end
)");
        EventCounter panelPaints(QEvent::Paint);
        auto* panel = dynamic_cast<TPanel*>(form.FindComponent("Panel1"));
        // The filter sits on the panel's widget only, so just its own paint events are counted.
        panel->Widget()->installEventFilter(&panelPaints);
        // Exactly one panel paint, no form OnPaint, and the form still hidden.
        form.DrawControlsOnce();
        QCOMPARE(panelPaints.count, 1);
        QCOMPARE(form.paints, 0);
        QVERIFY(!form.Widget()->isVisible());
    }

    // Setting what the window already has must not hide and show it again.
    void sameWindowModeChangesNothing() {
        TestForm form(panelForm);
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));
        EventCounter hides(QEvent::Hide);
        form.Widget()->installEventFilter(&hides);
        // Setting the current values again must raise no Hide event on the form's widget.
        form.SetBorderStyle(form.BorderStyle());
        form.SetWindowState(form.WindowState());
        QCOMPARE(hides.count, 0);
        // A real change applies the frameless flag and leaves the form visible.
        form.SetBorderStyle(bsNone);
        QVERIFY(form.Widget()->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(form.Visible());
    }

    // Filling the screen, a form's layout scales only when the form asks for it.
    void fullScreenScalesOnlyWhenAsked_data() {
        QTest::addColumn<bool>("asks");
        QTest::newRow("asks") << true;
        QTest::newRow("does not ask") << false;
    }

    void fullScreenScalesOnlyWhenAsked() {
        QFETCH(bool, asks);
        TestForm form("object F: TForm\n  ClientWidth = 400\n  ClientHeight = 300\n"
                      "  object P: TPanel\n    Left = 10\n    Top = 10\n    Width = 100\n"
                      "    Height = 40\n  end\nend\n");
        // Called before the border style, window state and Show, so scaling is in effect when the
        // form first fills the screen.
        if (asks)
            form.ScaleInFullScreen();
        form.SetBorderStyle(bsNone);
        form.SetWindowState(wsMaximized);
        form.Show();
        const QSize screen = form.Widget()->screen()->size();
        // The maximised size arrives through the event loop, so the size is polled.
        QTRY_COMPARE(form.Widget()->size(), screen);
        const QWidget* panel = dynamic_cast<TPanel*>(form.FindComponent("P"))->Widget();
        // The asking row expects FitLayout's placement from the 400x300 design. The other row uses
        // a default-constructed Placement.
        const Placement placement =
            asks ? FitLayout(screen.width(), screen.height(), 400, 300) : Placement{};
        QVERIFY(placement.scale > 1.0 || !asks);
        QCOMPARE(panel->geometry(), PlacedRect(10, 10, 100, 40, placement));
    }

    void modalFormReturnsWhenClosed() {
        TestForm form(panelForm);
        // Runs once the form opens modally, checks that it is the form's own widget, and closes it
        // so ShowModal returns.
        WhenModalOpens([&](QWidget* window) {
            QCOMPARE(window, form.Widget());
            form.Close();
        });
        form.ShowModal();
        QVERIFY(!form.Visible());
    }

    void timerTicksOnlyWhileEnabled() {
        // Disabled from the description, with a 10 ms interval, so the 30 ms wait must see no
        // ticks.
        TestForm form("object F: TForm\n  object T: TTimer\n    Enabled = False\n    Interval = "
                      "10\n  end\nend\n");
        auto* timer = dynamic_cast<TTimer*>(form.FindComponent("T"));
        int ticks = 0;
        // The handler disables its own timer on the third tick. The following 40 ms, four
        // intervals, must add no more ticks.
        timer->OnTimer = [&](TObject*) {
            if (++ticks == 3)
                timer->SetEnabled(false);
        };
        QTest::qWait(30);
        QCOMPARE(ticks, 0);
        timer->SetEnabled(true);
        QTRY_COMPARE(ticks, 3);
        QTest::qWait(40);
        QCOMPARE(ticks, 3);
    }

    // An edit hidden when its form is first shown makes its widget only when it is
    // shown, or asked for, and then takes its described place in the tab order.
    void editShownLaterTakesItsTabPlace_data() {
        QTest::addColumn<bool>("widgetAskedFirst");
        QTest::newRow("shown") << false;
        QTest::newRow("widget asked for, then shown") << true;
    }

    void editShownLaterTakesItsTabPlace() {
        QFETCH(bool, widgetAskedFirst);
        // Builds one edit with a tab position and a starting visibility.
        const auto edit = [](const char* name, int order, bool visible) {
            return std::string("  object ") + name +
                   ": TEdit\n    TabOrder = " + std::to_string(order) +
                   "\n    Visible = " + (visible ? "True" : "False") + "\n  end\n";
        };
        // The edits are declared C, B, A while their TabOrder runs A, B, C, so declaration order
        // cannot give the expected focus order. B is hidden when the form is first shown.
        TestForm form("object F: TForm\n" + edit("C", 2, true) + edit("B", 1, false) +
                      edit("A", 0, true) + "end\n");
        auto* hidden = dynamic_cast<TEdit*>(form.FindComponent("B"));
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));
        // In this row the hidden edit's widget is requested before it is shown.
        if (widgetAskedFirst)
            QVERIFY(hidden->Widget());
        hidden->SetVisible(true);
        QStringList seen;
        auto* a = dynamic_cast<TEdit*>(form.FindComponent("A"));
        a->SetFocus();
        // Focus arrives through the event loop, so the test waits for it before tabbing.
        QTRY_VERIFY(QApplication::focusWidget() == a->Widget());
        // Each round records whichever edit holds focus, then presses Tab. Three rounds starting
        // from A must visit A, B, C.
        for (int i = 0; i < 3; ++i) {
            for (const char* name : {"A", "B", "C"}) {
                if (dynamic_cast<TEdit*>(form.FindComponent(name))->Widget() ==
                    QApplication::focusWidget())
                    seen << name;
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(seen, (QStringList{"A", "B", "C"}));
    }
};

WIDGET_TEST_MAIN(LayerTests)
#include "tst_layer.moc"
