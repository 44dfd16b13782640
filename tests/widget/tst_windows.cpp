// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every window and control as the program lays it out at start, checked against the
// layout the game is designed with (not against the description files, so that a
// mistyped description shows up here).

#include "Fixture.h"

#include "app/Startup.h"
#include "board/GameState.h"
#include "board/Unit1.h"
#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit6.h"
#include "dialogs/prekid.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/CheckBox.h"
#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/ProgressBar.h"
#include "platform/SpeedButton.h"
#include "platform/Text.h"
#include "platform/Timer.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// Turns a UTF-8 literal into the single-byte code page the controls' texts are compared in, so
// expected captions with letters outside ASCII can be written readably here and still match byte
// for byte in checkControl; value() takes the converted text and assumes the conversion succeeds.
AnsiString cp1250(const char* utf8) {
    return Utf8ToCp1250(AsUtf8(utf8)).value();
}

// A control's expected font, compared field by field against the control's font in checkControl;
// name, height, colour and style must all match.
struct FontSpec {
    std::string name;
    int height = 0; // as the layer keeps it: below zero, the character height in pixels
    TColor color = clWindowText;
    TFontStyles style = 0;
};

// The board window's own font; it differs from the dialogs' window font only in colour.
const FontSpec boardWindowFont{"MS Sans Serif", -11, clBlack};
const FontSpec dialogWindowFont{"MS Sans Serif", -11, clWindowText};
const FontSpec cellFont{"Microsoft Sans Serif", -21, clWindowText};
const FontSpec startFont{"Microsoft Sans Serif", -13, clWindowText};
const FontSpec labelFont{"Microsoft Sans Serif", -12, clWindowText};
const FontSpec placeNameFont{"Microsoft Sans Serif", -19, clPurple};

// Builds a Microsoft Sans Serif font from a pixel size; for example sans(13) gives height -13, the
// form in which the layer keeps it.
FontSpec sans(int pixels, TColor color = clWindowText, TFontStyles style = 0) {
    return {"Microsoft Sans Serif", -pixels, color, style};
}

// Each kind names the exact class a control must have; checkControl compares the component's
// dynamic type with the one classOf gives, so a control of a derived class does not pass as its
// base.
enum class Kind {
    Panel,
    Edit,
    CheckBox,
    Button,
    BitBtn,
    SpeedButton,
    Label,
    StaticText,
    Image,
    ProgressBar
};

// One control as the window should have it at start. Unset optional values are
// those the game's layout leaves open.
struct Expect {
    // Used both as the name looked up with FindComponent and as the data row's name.
    std::string name;
    Kind kind = Kind::Panel;
    // Width is compared exactly except for labels, whose width is only checked to be near it.
    int left = 0, top = 0, width = 0, height = 0;
    // Left unset, the control's text is not compared at all.
    std::optional<AnsiString> text;
    // Read only through a panel, so only panel rows set it.
    std::optional<TColor> color;
    std::optional<FontSpec> font;
    bool visible = true;
    bool enabled = true;
    // Unset means the tab order is not checked; labels, static texts and images get -1 from
    // control().
    std::optional<int> tabOrder;
    // Always compared, so a row without hinted() requires the control to have an empty hint.
    AnsiString hint;
    bool showHint = false;
    TCursor cursor = crDefault;
    std::optional<int> maxLength;
    std::optional<bool> checked;
    // Compared only for controls that are a TButton; for others it is ignored.
    bool isDefault = false;
    // Compared with clickBound, which counts a kind without an OnClick as not handled, so such
    // rows must leave this false.
    bool clickHandled = false;

    // Each setter returns the same Expect, so a row is written as one chained expression starting
    // from control() or panel().
    Expect& caption(const AnsiString& t) {
        text = t;
        return *this;
    }
    Expect& colour(TColor c) {
        color = c;
        return *this;
    }
    Expect& in(const FontSpec& f) {
        font = f;
        return *this;
    }
    Expect& hidden() {
        visible = false;
        return *this;
    }
    Expect& tab(int order) {
        tabOrder = order;
        return *this;
    }
    Expect& hand() {
        cursor = crHandPoint;
        return *this;
    }
    // Setting a hint also expects ShowHint on, since the hint is only wanted where it is shown.
    Expect& hinted(const AnsiString& h) {
        hint = h;
        showHint = true;
        return *this;
    }
    Expect& limit(int length) {
        maxLength = length;
        return *this;
    }
    Expect& ticked(bool on) {
        checked = on;
        return *this;
    }
    Expect& clicks() {
        clickHandled = true;
        return *this;
    }
    Expect& defaultButton() {
        isDefault = true;
        return *this;
    }
};

// Starts an expectation with only name, class and place set; everything else keeps the defaults of
// Expect until a setter changes it.
Expect control(Kind kind, const std::string& name, int left, int top, int width, int height) {
    Expect e;
    e.name = name;
    e.kind = kind;
    e.left = left;
    e.top = top;
    e.width = width;
    e.height = height;
    // Setting zero for every edit means its limit is always checked, and an edit whose row calls
    // no limit() must have none.
    if (kind == Kind::Edit)
        e.maxLength = 0; // no limit unless the layout gives one
    // These kinds take no focus, so the tab order they report must be -1.
    if (kind == Kind::Label || kind == Kind::StaticText || kind == Kind::Image)
        e.tabOrder = -1; // never in the focus chain
    return e;
}

// Panels are named by number; panel(22, ...) looks up "Panel22".
Expect panel(int n, int left, int top, int width, int height) {
    return control(Kind::Panel, "Panel" + std::to_string(n), left, top, width, height);
}

// The class each kind must be, for the exact type comparison in checkControl.
const std::type_info& classOf(Kind kind) {
    switch (kind) {
    case Kind::Panel:
        return typeid(TPanel);
    case Kind::Edit:
        return typeid(TEdit);
    case Kind::CheckBox:
        return typeid(TCheckBox);
    case Kind::Button:
        return typeid(TButton);
    case Kind::BitBtn:
        return typeid(TBitBtn);
    case Kind::SpeedButton:
        return typeid(TSpeedButton);
    case Kind::Label:
        return typeid(TLabel);
    case Kind::StaticText:
        return typeid(TStaticText);
    case Kind::Image:
        return typeid(TImage);
    case Kind::ProgressBar:
        return typeid(TProgressBar);
    }
    // Reached only for a value outside the enumeration; no component has the type void, so such a
    // row would fail.
    return typeid(void);
}

// Whether a handler is bound to the control's OnClick, for the kinds that have one.
std::optional<bool> clickBound(const TControl* c) {
    // Tried kind by kind; the first cast that succeeds decides whether OnClick is bound.
    if (auto* p = dynamic_cast<const TPanel*>(c))
        return bool(p->OnClick);
    if (auto* b = dynamic_cast<const TCheckBox*>(c))
        return bool(b->OnClick);
    if (auto* b = dynamic_cast<const TButton*>(c))
        return bool(b->OnClick);
    if (auto* b = dynamic_cast<const TSpeedButton*>(c))
        return bool(b->OnClick);
    // Controls of other kinds have no OnClick here; checkControl reads this as false.
    return std::nullopt;
}

std::optional<AnsiString> textOf(const TControl* c) {
    // Panels, check boxes, buttons, speed buttons and labels give their caption, edits their text.
    if (auto* p = dynamic_cast<const TPanel*>(c))
        return p->Caption();
    if (auto* e = dynamic_cast<const TEdit*>(c))
        return e->Text();
    if (auto* b = dynamic_cast<const TCheckBox*>(c))
        return b->Caption();
    if (auto* b = dynamic_cast<const TButton*>(c))
        return b->Caption();
    if (auto* b = dynamic_cast<const TSpeedButton*>(c))
        return b->Caption();
    if (auto* l = dynamic_cast<const TLabel*>(c))
        return l->Caption();
    return std::nullopt;
}

// Puts std::string and AnsiString texts into QByteArray so QCOMPARE compares and reports them as
// byte arrays.
QByteArray bytes(const std::string& s) {
    return QByteArray::fromStdString(s);
}

// Labels fit their width to their text in our face, which is not the face the
// layout was measured in, so their width is only checked to be roughly right.
void checkAutoSizedLabel(const TLabel* label, const Expect& e) {
    // The layer must size these labels itself; a fixed width would not follow the text.
    QCOMPARE(label->AutoSize(), true);
    const auto* widget = static_cast<const QLabel*>(label->Widget());
    const QFontMetrics metrics(widget->font());
    // The text measured in the label's actual font has to fit inside the widget both across and
    // down.
    QVERIFY2(metrics.horizontalAdvance(widget->text()) <= widget->width(), "the text fits");
    QVERIFY2(metrics.height() <= widget->height(), "the text fits");
    // Allows a quarter either way: with a layout width of 40, any width from 30 to 50 passes,
    // compared in integers by multiplying both sides.
    QVERIFY2(4 * label->Width() >= 3 * e.width && 4 * label->Width() <= 5 * e.width,
             qPrintable(QString("width %1 for %2").arg(label->Width()).arg(e.width)));
}

void checkControl(const TForm* form, const Expect& e) {
    // Every check below starts from the control found by name, so a misspelt name fails here
    // first.
    const TComponent* component = form->FindComponent(e.name);
    QVERIFY2(component, "the window has the control");
    // Compares the full dynamic type names, so the control must be exactly the expected class.
    QCOMPARE(QByteArray(typeid(*component).name()), QByteArray(classOf(e.kind).name()));
    const auto* c = dynamic_cast<const TControl*>(component);
    QVERIFY(c);

    QCOMPARE(c->Left(), e.left);
    QCOMPARE(c->Top(), e.top);
    // Labels get a size check of their own instead of the exact width and height.
    if (auto* label = dynamic_cast<const TLabel*>(c)) {
        checkAutoSizedLabel(label, e);
        // A failed QCOMPARE inside the helper returns only from the helper, so this stops the
        // remaining checks from running after a failure.
        if (QTest::currentTestFailed())
            return;
    } else {
        QCOMPARE(c->Width(), e.width);
        QCOMPARE(c->Height(), e.height);
    }
    if (e.text)
        QCOMPARE(bytes(textOf(c).value_or("<none>")), bytes(*e.text));
    // The cast is to TPanel because only panel rows set a colour.
    if (e.color)
        QCOMPARE(dynamic_cast<const TPanel*>(c)->Color(), *e.color);
    if (e.font) {
        QCOMPARE(bytes(c->Font()->Name()), bytes(e.font->name));
        QCOMPARE(c->Font()->Height(), e.font->height);
        QCOMPARE(c->Font()->Color(), e.font->color);
        QCOMPARE(c->Font()->Style(), e.font->style);
    }
    // Visibility and enabled state are compared for every control, with visible and enabled as the
    // defaults.
    QCOMPARE(c->Visible(), e.visible);
    QCOMPARE(c->Enabled(), e.enabled);
    if (e.tabOrder)
        QCOMPARE(c->TabOrder(), *e.tabOrder);
    QCOMPARE(bytes(c->Hint()), bytes(e.hint));
    QCOMPARE(c->ShowHint(), e.showHint);
    QCOMPARE(c->Cursor(), e.cursor);
    // Every edit has a limit set by control(), so this runs for each edit row.
    if (e.maxLength)
        QCOMPARE(dynamic_cast<const TEdit*>(c)->MaxLength(), *e.maxLength);
    if (e.checked)
        QCOMPARE(dynamic_cast<const TCheckBox*>(c)->Checked(), *e.checked);
    // Only buttons are asked whether they are the default, and most must not be.
    if (auto* button = dynamic_cast<const TButton*>(c))
        QCOMPARE(button->Default(), e.isDefault);
    // A missing OnClick counts as unbound, so only rows that call clicks() may have a handler.
    QCOMPARE(clickBound(c).value_or(false), e.clickHandled);
    // Every image must have a picture loaded and stretch it to the control's size.
    if (auto* image = dynamic_cast<const TImage*>(c)) {
        QVERIFY2(!image->Picture().empty(), "the image has a picture");
        QCOMPARE(image->Stretch(), true);
    }
}

// Names the row after the control, so a failure message names the control that differs; Expect can
// be a data value thanks to Q_DECLARE_METATYPE below.
void addRow(const Expect& e) {
    QTest::newRow(e.name.c_str()) << e;
}

// The name of the window's control that has the keyboard focus, if any.
QString focusedControl(const TForm* form) {
    // The widget with the keyboard focus, compared against each component's widget to find its
    // name.
    const QWidget* focus = QApplication::focusWidget();
    for (const auto& component : form->Components()) {
        auto* c = dynamic_cast<const TControl*>(component.get());
        if (c && focus && c->Widget() == focus)
            return QString::fromStdString(c->Name());
    }
    // Empty when nothing has the focus or the focus is on a widget that is none of the window's
    // components.
    return QString();
}

// The board has been activated and has put itself into its window mode, as it has
// long before the user can open another window; until then the board's first
// activation could still arrive after a dialog's.
bool boardSettled() {
    // Waits, up to QTest's default timeout, until the board is the active form in its normal
    // state; false means it never got there.
    return QTest::qWaitFor(
        [] { return Application->ActiveForm() == Form1 && Form1->WindowState() == wsNormal; });
}

// Shows the window modally, records where the focus starts and where each Tab takes
// it, and closes the window with the given button.
QStringList focusChain(TForm* form, int tabs, TButton* closeWith) {
    // One entry for the starting focus and one per Tab, so two tabs give three names, or the
    // single entry "no focus".
    QStringList seen;
    // The callback runs once the modal window is open; ShowModal below does not return until the
    // chosen button closes it.
    WhenModalOpens([&](QWidget* window) {
        // Focus reaches the new window asynchronously, so it is awaited before anything is
        // recorded.
        const bool focused = QTest::qWaitFor([window] {
            return QApplication::focusWidget() && QApplication::focusWidget()->window() == window;
        });
        // Closing the window even when it never got focus keeps ShowModal from waiting for ever.
        if (!focused) {
            seen << "no focus";
            closeWith->Click();
            return;
        }
        seen << focusedControl(form);
        for (int i = 0; i < tabs; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << focusedControl(form);
        }
        closeWith->Click();
    });
    form->ShowModal();
    return seen;
}

// The layer places a window by its outer size with a typical frame around the
// client area until the real frame is known.
constexpr int assumedFrameWidth = 8;
// The outer sizes in the window rows are reduced by these to get the client size; the editor's 770
// by 492 becomes 762 by 462.
constexpr int assumedFrameHeight = 30;

// The shared values startValues checks, copied at one moment so they can be compared later.
struct ShareSnapshot {
    int gameDuration, timeLeft, loadCounter, firstPaint, appInactive;
    AnsiString filePrefix;
};

} // namespace

// Lets Expect be a column of the data-driven control tests.
Q_DECLARE_METATYPE(Expect)

class WindowTests : public QObject {
    Q_OBJECT

    // The shared values as the process started, before any window existed.
    ShareSnapshot atProcessStart_{};

private slots:
    // Runs once before any test's init, so it captures the shared values as the process left them,
    // before FreshProgram resets anything.
    void initTestCase() {
        atProcessStart_ = {GameDuration, TimeLeft,    LoadCounter,
                           FirstPaint,   AppInactive, FilePrefix};
    }

    // Each test function, and each data row, starts from a newly reset program.
    void init() { FreshProgram(); }

    void windowsAreCreatedInOrderAndOnlyTheBoardShows() {
        // A widget announces itself with a Create event while it is constructed.
        struct CreationLog : QObject {
            std::vector<QObject*> created;
            bool eventFilter(QObject* object, QEvent* event) override {
                if (event->type() == QEvent::Create)
                    created.push_back(object);
                // Returning false lets each event continue to its widget; the log only watches.
                return false;
            }
        } log;
        // The existing windows are destroyed first so that CreateForms builds new widgets and each
        // one's creation is seen by the log.
        Application->DestroyForms();
        // A filter on the application sees events for every object, so Create events of all new
        // widgets are logged in order.
        qApp->installEventFilter(&log);
        CreateForms();
        qApp->removeEventFilter(&log);

        const std::vector<std::pair<TForm*, const char*>> expected = {
            {Form1, "Zazezovovad"}, {Form5, "Zazezovovad"},       {Form2, "Polja"},
            {Form3, "Vreme"},       {Form4, "Izbor zazezovovad"}, {Form6, "Help"},
        };
        std::vector<TForm*> order;
        // Keeps only the windows' own widgets, in the order their Create events arrived; child
        // widgets are ignored.
        for (QObject* object : log.created) {
            for (const auto& [form, caption] : expected) {
                if (form->Widget() == object)
                    order.push_back(form);
            }
        }
        // A window created twice, or not at all, changes this count.
        QCOMPARE(order.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QCOMPARE(order[i], expected[i].first);
            QCOMPARE(bytes(order[i]->Caption()), QByteArray(expected[i].second));
        }
        // The first window created becomes the main form, so the order above also decides which
        // window that is.
        QCOMPARE(Application->MainForm(), static_cast<TForm*>(Form1));
        QVERIFY(Form1->Visible());
        // Only the board may be visible after creation; each dialog waits hidden until shown.
        for (TForm* form :
             {static_cast<TForm*>(Form5), static_cast<TForm*>(Form2), static_cast<TForm*>(Form3),
              static_cast<TForm*>(Form4), static_cast<TForm*>(Form6)})
            QVERIFY2(!form->Visible(), form->Caption().c_str());
    }

    // The same expectations are checked twice: on the values saved at process start and on the
    // values after FreshProgram, so a reset must restore exactly the start values.
    void startValues_data() {
        QTest::addColumn<bool>("atProcessStart");
        QTest::newRow("process start") << true;
        QTest::newRow("fresh program") << false;
    }
    void startValues() {
        QFETCH(bool, atProcessStart);
        const ShareSnapshot now{GameDuration, TimeLeft,    LoadCounter,
                                FirstPaint,   AppInactive, FilePrefix};
        // Picks the snapshot this data row is about.
        const ShareSnapshot& s = atProcessStart ? atProcessStart_ : now;
        QCOMPARE(s.gameDuration, 300);
        QCOMPARE(s.timeLeft, 0);
        QCOMPARE(s.loadCounter, 0);
        QCOMPARE(s.firstPaint, 1);
        QCOMPARE(s.appInactive, 1);
        QCOMPARE(bytes(s.filePrefix), QByteArray("pojmovi"));

        // The board as created, before its activation or first paint resets it.
        QCOMPARE(bytes(Form1->Edit1->Text()), QByteArray("Edit1"));
        QCOMPARE(Form1->ProgressBar1->Min(), 0);
        QCOMPARE(Form1->ProgressBar1->Max(), 180);
        QCOMPARE(Form1->ProgressBar1->Step(), 1);
        QCOMPARE(Form1->Timer1->Enabled(), false);
        QCOMPARE(Form1->Timer1->Interval(), 1000u);
        // The timer must have its handler bound even though it starts disabled.
        QVERIFY(Form1->Timer1->OnTimer);
    }

    void windowProperties_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QByteArray>("caption");
        QTest::addColumn<QRect>("place"); // left, top, client width and height
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("borderStyle");
        QTest::addColumn<int>("windowState");
        QTest::addColumn<int>("borderIcons");
        QTest::addColumn<bool>("keyPreview");
        QTest::addColumn<int>("fontColour");
        // Counts all components of the window, including those that are not visible controls.
        QTest::addColumn<int>("controls"); // every component, the timer included
        // Only the board handles its own creation, activation, paint, keys and closing.
        QTest::addColumn<bool>("formEvents");

        // Turns a window's outer rectangle into its left, top and client size, using the assumed
        // frame above.
        const auto outer = [](int left, int top, int width, int height) {
            return QRect(left, top, width - assumedFrameWidth, height - assumedFrameHeight);
        };
        const int allIcons = biSystemMenu | biMinimize | biMaximize;
        // The board's rectangle is given directly as its client size, without subtracting a frame.
        QTest::newRow("board") << 1 << QByteArray("Zazezovovad") << QRect(70, 20, 1040, 766)
                               << int(clInactiveBorder) << int(bsNone) << int(wsMaximized)
                               << int(biSystemMenu | biMinimize) << true << int(clBlack) << 62
                               << true;
        QTest::newRow("editor") << 2 << QByteArray("Polja") << outer(240, 196, 770, 492)
                                << int(clBtnFace) << int(bsSizeable) << int(wsNormal) << allIcons
                                << false << int(clWindowText) << 30 << false;
        QTest::newRow("duration") << 3 << QByteArray("Vreme") << outer(356, 339, 545, 209)
                                  << int(clBtnFace) << int(bsSizeable) << int(wsNormal) << allIcons
                                  << false << int(clWindowText) << 3 << false;
        QTest::newRow("choice") << 4 << QByteArray("Izbor zazezovovad") << outer(443, 319, 360, 243)
                                << int(clBtnFace) << int(bsSizeable) << int(wsNormal) << allIcons
                                << false << int(clWindowText) << 3 << false;
        QTest::newRow("exit") << 5 << QByteArray("Zazezovovad") << outer(453, 359, 343, 170)
                              << int(clInactiveBorder) << int(bsSizeable) << int(wsNormal)
                              << int(biSystemMenu) << false << int(clWindowText) << 5 << false;
        QTest::newRow("help") << 6 << QByteArray("Help") << outer(354, 313, 525, 256)
                              << int(clBtnFace) << int(bsSizeable) << int(wsNormal) << allIcons
                              << false << int(clWindowText) << 7 << false;
    }
    void windowProperties() {
        QFETCH(int, window);
        QFETCH(QByteArray, caption);
        QFETCH(QRect, place);
        QFETCH(int, colour);
        QFETCH(int, borderStyle);
        QFETCH(int, windowState);
        QFETCH(int, borderIcons);
        QFETCH(bool, keyPreview);
        QFETCH(int, fontColour);
        QFETCH(int, controls);
        QFETCH(bool, formEvents);
        // Window numbers in the rows are one-based, so window 5 is Form5.
        TForm* const forms[] = {Form1, Form2, Form3, Form4, Form5, Form6};
        TForm* form = forms[window - 1];

        QCOMPARE(bytes(form->Caption()), caption);
        QCOMPARE(form->Left(), place.left());
        QCOMPARE(form->Top(), place.top());
        QCOMPARE(form->ClientWidth(), place.width());
        QCOMPARE(form->ClientHeight(), place.height());
        QCOMPARE(int(form->Color()), colour);
        QCOMPARE(int(form->BorderStyle()), borderStyle);
        QCOMPARE(int(form->WindowState()), windowState);
        QCOMPARE(int(form->BorderIcons()), borderIcons);
        QCOMPARE(form->KeyPreview(), keyPreview);
        // Every window has the same font name, height and style; only its colour differs between
        // rows.
        QCOMPARE(bytes(form->Font()->Name()), QByteArray("MS Sans Serif"));
        QCOMPARE(form->Font()->Height(), -11);
        QCOMPARE(int(form->Font()->Color()), fontColour);
        QCOMPARE(form->Font()->Style(), TFontStyles(0));
        QCOMPARE(int(form->Components().size()), controls);
        // The five form events are either all bound or all unbound, as formEvents says.
        for (bool bound : {bool(form->OnCreate), bool(form->OnActivate), bool(form->OnPaint),
                           bool(form->OnKeyDown), bool(form->OnCloseQuery)})
            QCOMPARE(bound, formEvents);
    }

    void boardControls_data() {
        QTest::addColumn<Expect>("expect");
        struct Cell {
            int left, top;
            const char* placeholder;
        };
        // The sixteen clue cells in board order; panel n takes entry n-1, so Panel9 is C4 and
        // Panel12 is C1.
        const Cell clues[16] = {
            {96, 28, "A1"},   {120, 80, "A2"},  {144, 132, "A3"}, {168, 184, "A4"},
            {672, 28, "B1"},  {648, 80, "B2"},  {624, 132, "B3"}, {600, 184, "B4"},
            {168, 404, "C4"}, {144, 456, "C3"}, {120, 508, "C2"}, {96, 560, "C1"},
            {600, 404, "D4"}, {624, 456, "D3"}, {648, 508, "D2"}, {672, 560, "D1"},
        };
        // Clue panels are the only cells that open with a click, hence clicks() here and not for
        // the columns.
        for (int n = 1; n <= 16; ++n) {
            const Cell& c = clues[n - 1];
            addRow(panel(n, c.left, c.top, 275, 45)
                       .caption(c.placeholder)
                       .colour(clSilver)
                       .in(cellFont)
                       .clicks());
        }
        const Cell columns[4] = {
            {192, 240, "A"}, {576, 240, "B"}, {192, 352, "C"}, {576, 352, "D"}};
        // Panels 17 to 20 are the column solutions; they have no click handler.
        for (int n = 17; n <= 20; ++n) {
            const Cell& c = columns[n - 17];
            addRow(panel(n, c.left, c.top, 275, 45)
                       .caption(c.placeholder)
                       .colour(clSilver)
                       .in(cellFont));
        }
        // Panel21, the final solution, is wider and starts without a caption.
        addRow(panel(21, 344, 296, 353, 45).caption("").colour(clSilver).in(cellFont));
        addRow(
            panel(22, 488, 702, 65, 33).caption("").colour(clBtnFace).in(boardWindowFont).hidden());

        struct Team {
            TColor colour;
            int left, top, size;
        };
        // Ten team markers, blue and red in pairs, each pair level; the last two are the larger
        // ones.
        const Team teams[10] = {
            {clAqua, 72, 256, 25},  {clRed, 112, 256, 25},  {clAqua, 72, 352, 25},
            {clRed, 112, 352, 25},  {clAqua, 944, 256, 25}, {clRed, 904, 256, 25},
            {clAqua, 944, 352, 25}, {clRed, 904, 352, 25},  {clAqua, 480, 472, 33},
            {clRed, 528, 472, 33},
        };
        for (int n = 23; n <= 32; ++n) {
            const Team& t = teams[n - 23];
            addRow(panel(n, t.left, t.top, t.size, t.size)
                       .caption("")
                       .colour(t.colour)
                       .in(boardWindowFont)
                       .clicks());
        }

        // Store cells: six to a row, rows 16 pixels apart.
        const int storeLefts[6] = {64, 200, 336, 568, 704, 840};
        // k runs over 21 cells; cell k is Panel(33+k) at storeLefts[k % 6] and top 672 + 16 * (k /
        // 6), so k = 7 is Panel40 at left 200, top 688.
        for (int k = 0; k < 21; ++k) {
            const int n = 33 + k;
            addRow(panel(n, storeLefts[k % 6], 672 + 16 * (k / 6), 137, 17)
                       .caption(n == 33 ? "" : "Panel" + std::to_string(n))
                       .colour(clBtnFace)
                       .in(boardWindowFont)
                       .hidden());
        }

        // START is a speed button with a hand cursor and its own font.
        addRow(control(Kind::SpeedButton, "SpeedButton1", 488, 660, 65, 33)
                   .caption("START")
                   .in(startFont)
                   .hand()
                   .clicks());
        // The exit button has no caption and explains itself through a shown hint.
        addRow(control(Kind::SpeedButton, "SpeedButton30", 504, 576, 33, 33)
                   .caption("")
                   .hand()
                   .hinted("Zavrsetak rada")
                   .clicks());
        addRow(control(Kind::ProgressBar, "ProgressBar1", 376, 632, 289, 17));
        // The only board control with a set tab order; it starts ticked.
        addRow(control(Kind::CheckBox, "CheckBox2", 16, 8, 65, 17)
                   .caption("Window")
                   .in(boardWindowFont)
                   .hand()
                   .tab(2)
                   .ticked(true)
                   .clicks());
        addRow(control(Kind::Label, "Label1", 968, 8, 50, 15).caption("F1 - Help").in(labelFont));
        addRow(control(Kind::StaticText, "StaticText1", 472, 152, 95, 28)
                   .caption("VORANTA")
                   .in(placeNameFont));
        addRow(control(Kind::Image, "Image1", 456, 24, 129, 121));
        // A hidden edit on the board, limited to 15 characters.
        addRow(control(Kind::Edit, "Edit1", 72, 648, 193, 21)
                   .caption("Edit1")
                   .in(boardWindowFont)
                   .hidden()
                   .limit(15));
    }
    void boardControls() {
        QFETCH(Expect, expect);
        // Each data row checks one control of the board.
        checkControl(Form1, expect);
    }

    void editorControls_data() {
        QTest::addColumn<Expect>("expect");
        struct Box {
            int left, top;
            const char* placeholder;
        };
        // Entries 1 to 16 are the clue boxes, 17 to 20 the column boxes, and 21 the final box R.
        const Box boxes[21] = {
            {96, 56, "A1"},   {104, 80, "A2"},  {120, 104, "A3"}, {136, 128, "A4"},
            {456, 56, "B1"},  {440, 80, "B2"},  {424, 104, "B3"}, {408, 128, "B4"},
            {136, 240, "C4"}, {120, 264, "C3"}, {104, 288, "C2"}, {88, 312, "C1"},
            {408, 240, "D4"}, {424, 264, "D3"}, {440, 288, "D2"}, {456, 312, "D1"},
            {152, 152, "A"},  {392, 152, "B"},  {152, 216, "C"},  {392, 216, "D"},
            {272, 184, "R"},
        };
        // Edit k sits at boxes[k-1] with tab order k-1, so Edit1 comes first in the focus chain.
        for (int k = 1; k <= 21; ++k) {
            const Box& b = boxes[k - 1];
            addRow(control(Kind::Edit, "Edit" + std::to_string(k), b.left, b.top, 201, 24)
                       .caption(b.placeholder)
                       .in(sans(13))
                       .limit(20)
                       .tab(k - 1));
        }
        addRow(control(Kind::Label, "Label2", 128, 368, 153, 16)
                   .caption(cp1250("Učitavam asocijaciju broj:"))
                   .in(sans(13)));
        // Edit25's tab order 26 puts it after Edit22 and before Button3 in the chain checked by
        // editorFocusFollowsTabOrder.
        addRow(control(Kind::Edit, "Edit25", 288, 360, 33, 24).caption("1").in(sans(13)).tab(26));
        addRow(control(Kind::Button, "Button3", 176, 400, 145, 25)
                   .caption(cp1250("UČITAJ iz datoteke"))
                   .in(sans(11))
                   .tab(27)
                   .clicks());
        addRow(control(Kind::Label, "Label1", 400, 368, 159, 16)
                   .caption("Zapisujem asocijaciju broj:")
                   .in(sans(13)));
        addRow(control(Kind::Edit, "Edit22", 568, 360, 33, 24).caption("1").in(sans(13)).tab(23));
        // Button1 takes tab order 21, directly after the twenty-one boxes.
        addRow(control(Kind::Button, "Button1", 464, 400, 137, 25)
                   .caption(cp1250("ZAPIŠI u datoteku"))
                   .in(sans(11))
                   .tab(21)
                   .clicks());
        addRow(control(Kind::Button, "Button2", 656, 408, 73, 33)
                   .caption("Izlaz")
                   .in(sans(13))
                   .tab(22)
                   .clicks());
        // Hidden, yet it keeps a tab order; hidden controls are skipped when Tab moves the focus.
        addRow(control(Kind::Edit, "Edit23", 16, 8, 233, 21)
                   .caption("Edit23")
                   .hidden()
                   .limit(15)
                   .tab(24));
        // The record pad: exactly twenty spaces.
        addRow(control(Kind::Edit, "Edit24", 256, 8, 233, 21)
                   .caption(AnsiString(20, ' '))
                   .hidden()
                   .tab(25));
    }
    void editorControls() {
        QFETCH(Expect, expect);
        checkControl(Form2, expect);
    }

    void durationControls_data() {
        QTest::addColumn<Expect>("expect");
        addRow(control(Kind::Label, "Label1", 112, 56, 176, 20)
                   .caption("Vreme trajanja igre (sec):")
                   .in(sans(16, clMaroon)));
        // The duration box takes at most three digits.
        addRow(control(Kind::Edit, "Edit1", 304, 56, 49, 28)
                   .caption("180")
                   .in(sans(16))
                   .limit(3)
                   .tab(0));
        addRow(control(Kind::Button, "Button1", 192, 112, 105, 33)
                   .caption("Potvrdi")
                   .in(sans(13))
                   .tab(1)
                   .clicks());
    }
    void durationControls() {
        QFETCH(Expect, expect);
        checkControl(Form3, expect);
    }

    void choiceControls_data() {
        QTest::addColumn<Expect>("expect");
        addRow(control(Kind::Label, "Label1", 104, 32, 129, 16)
                   .caption("Unesi broj zazezovovad")
                   .in(sans(13)));
        addRow(control(Kind::Edit, "Edit1", 136, 80, 73, 28).caption("1").in(sans(16)).tab(0));
        addRow(control(Kind::Button, "Button1", 112, 136, 113, 33)
                   .caption("Potvrdi")
                   .in(sans(13))
                   .tab(1)
                   .clicks());
    }
    void choiceControls() {
        QFETCH(Expect, expect);
        checkControl(Form4, expect);
    }

    void exitControls_data() {
        QTest::addColumn<Expect>("expect");
        addRow(control(Kind::Label, "Label1", 143, 45, 40, 20)
                   .caption("Kraj ?")
                   .in(sans(16, clPurple)));
        addRow(control(Kind::Image, "Image1", 18, 8, 85, 121));
        // DA is the default button even though the focus starts on NE.
        addRow(control(Kind::BitBtn, "BitBtn1", 133, 88, 73, 25)
                   .caption("DA")
                   .in(sans(11, clRed, fsBold))
                   .hand()
                   .tab(1)
                   .defaultButton()
                   .clicks());
        // Tab order 0 makes NE take the focus first when the window opens.
        addRow(control(Kind::BitBtn, "BitBtn2", 228, 88, 73, 25)
                   .caption("NE")
                   .in(sans(11, clRed, fsBold))
                   .hand()
                   .tab(0)
                   .clicks());
        // Hidden, so it never takes the focus despite its tab order.
        addRow(control(Kind::CheckBox, "CheckBox1", 248, 8, 81, 17)
                   .caption("CheckBox1")
                   .in(dialogWindowFont)
                   .hidden()
                   .tab(2)
                   .ticked(false));
    }
    void exitControls() {
        QFETCH(Expect, expect);
        checkControl(Form5, expect);
    }

    void helpControls_data() {
        QTest::addColumn<Expect>("expect");
        // One label per help line, all 16 pixels high; as labels, their widths are only checked to
        // be roughly right.
        for (const HelpLine& line : HelpLines) {
            addRow(control(Kind::Label, "Label" + std::to_string(line.label), line.left, line.top,
                           line.width, 16)
                       .caption(cp1250(line.text))
                       .in(sans(13)));
        }
    }
    void helpControls() {
        QFETCH(Expect, expect);
        checkControl(Form6, expect);
    }

    void exitConfirmationFocusStartsOnNo() {
        // Waiting for the board first keeps its late activation from taking the focus away from
        // the dialog.
        QVERIFY(boardSettled());
        // NE first, then DA; the hidden check box never takes the focus.
        const QStringList seen = focusChain(Form5, 2, Form5->BitBtn2);
        // The focus starts on NE, moves to DA and wraps back to NE.
        QCOMPARE(seen, QStringList({"BitBtn2", "BitBtn1", "BitBtn2"}));
    }

    // What a handler reads from a dialog is the same before its first showing, when
    // it may not have made or measured its controls yet, and after it.
    void neverShownDialogReadsTheSame_data() {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QByteArray>("control");
        QTest::newRow("help, a label") << 6 << QByteArray("Label7");
        QTest::newRow("exit confirmation, its label") << 5 << QByteArray("Label1");
        QTest::newRow("duration, its box") << 3 << QByteArray("Edit1");
        QTest::newRow("association choice, its box") << 4 << QByteArray("Edit1");
        QTest::newRow("editor, the number to write") << 2 << QByteArray("Edit22");
    }

    void neverShownDialogReadsTheSame() {
        QFETCH(int, dialog);
        QFETCH(QByteArray, control);
        // Maps the dialog number to its window; any number other than 2 to 5 gives the help
        // window.
        TForm* form = dialog == 2   ? static_cast<TForm*>(Form2)
                      : dialog == 3 ? static_cast<TForm*>(Form3)
                      : dialog == 4 ? static_cast<TForm*>(Form4)
                      : dialog == 5 ? static_cast<TForm*>(Form5)
                                    : static_cast<TForm*>(Form6);
        auto* c = dynamic_cast<TControl*>(form->FindComponent(control.toStdString()));
        QVERIFY(c);
        // Reads the geometry and state, plus the text and limit of edits and the caption of
        // labels, as one list for comparing.
        const auto read = [c] {
            QStringList seen{QString::number(c->Left()),    QString::number(c->Top()),
                             QString::number(c->Width()),   QString::number(c->Height()),
                             QString::number(c->Visible()), QString::number(c->Enabled())};
            if (auto* edit = dynamic_cast<TEdit*>(c))
                seen << QString::fromStdString(edit->Text()) << QString::number(edit->MaxLength());
            if (auto* label = dynamic_cast<TLabel*>(c))
                seen << QString::fromStdString(label->Caption());
            return seen;
        };
        QVERIFY(!form->Visible());
        const QStringList neverShown = read();
        bool shown = false;
        // Hiding the window as soon as it opens ends ShowModal, so the test continues.
        WhenModalOpens([&](QWidget*) {
            shown = true;
            form->Hide();
        });
        form->ShowModal();
        QVERIFY(shown);
        // The control must read the same after one showing as it did before any.
        QCOMPARE(read(), neverShown);
    }

    // Docks and Wayland find the menu entry by the desktop file's name; the window
    // manager gets the icon at every size the game ships, once the board is painted.
    void applicationNamesItsMenuEntryAndIcon() {
        // The icon is set only after the board is painted, so the board must have settled first.
        QVERIFY(boardSettled());
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("zazezovovad"));
        // QTRY_COMPARE keeps retrying until the icon sizes appear or its timeout passes.
        QTRY_COMPARE(QGuiApplication::windowIcon().availableSizes(),
                     (QList<QSize>{{48, 48}, {64, 64}, {128, 128}}));
    }

    void editorFocusFollowsTabOrder() {
        QVERIFY(boardSettled());
        QStringList expected;
        for (int k = 1; k <= 21; ++k)
            expected << QString("Edit%1").arg(k);
        // The hidden Edit23 and Edit24 are skipped between Edit22 and Edit25.
        expected << "Button1"
                 << "Button2"
                 << "Edit22"
                 << "Edit25"
                 << "Button3"
                 << "Edit1";
        // One Tab fewer than expected names, since the first name is where the focus starts; 27
        // names take 26 Tabs, and the final Edit1 shows the chain wrapping around.
        const QStringList seen = focusChain(Form2, int(expected.size()) - 1, Form2->Button2);
        QCOMPARE(seen, expected);
    }
};

WIDGET_TEST_MAIN(WindowTests)
#include "tst_windows.moc"
