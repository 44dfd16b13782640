// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz master's console (F9), a second window that follows and plays the board.
#include "console/Console.h"

#include "board/Cells.h"
#include "board/GameState.h"
#include "console/About.h"
#include "console/Ask.h"
#include "console/BoardGrid.h"
#include "console/ConsoleFonts.h"
#include "console/ConsolePlace.h"
#include "console/EveningExport.h"
#include "console/FolderChoice.h"
#include "console/FolderList.h"
#include "console/HelpText.h"
#include "console/RecentFolders.h"
#include "console/RoomPanel.h"
#include "console/ScoreTable.h"
#include "console/ScriptSetting.h"
#include "console/SetButtons.h"
#include "console/SetTransfer.h"
#include "console/TimeText.h"
#include "platform/Application.h"
#include "platform/KeyTranslation.h"
#include "platform/QtBridge.h"
#include "platform/TermScript.h"
#include "room/RoomServer.h"
#include "sound/ShowSound.h"
#include "watch/GameRecord.h"
#include "watch/GameWatch.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <utility>

namespace console {

namespace {

constexpr QSize wantedSize(1240, 900);

QString phaseText(const watch::BoardSnapshot& board) {
    switch (board.phase) {
    case watch::Phase::Running:
        return QStringLiteral("Igra traje");
    case watch::Phase::TimeUp:
        return QStringLiteral("Vreme je isteklo");
    case watch::Phase::WonByFinal:
        return QStringLiteral("Konacno resenje: ") + watch::TeamWord(board.finalWinner);
    case watch::Phase::WaitingForStart:
        break;
    }
    return QStringLiteral("Ceka se START");
}

// The keys that are commands of the board; the console passes on only these.
bool isBoardCommand(Word key) {
    return key == vkEscape || key == vkF1 || key == vkF6 || key == vkF7 || key == vkF8;
}

} // namespace

Console::Console(watch::GameWatch& watch, sound::ShowSound* sound, room::RoomServer* room)
    : watch_(watch), sound_(sound), room_(room), evening_(watch, journal_) {
    setObjectName(QStringLiteral("console"));
    setWindowTitle(QStringLiteral("Voditelj"));
    setAttribute(Qt::WA_QuitOnClose, false);

    connect(&watch_, &watch::GameWatch::boardChanged, this, [this] { showBoard(); });
    if (sound_)
        connect(sound_, &sound::ShowSound::statusChanged, this, [this] { showSound(); });
    evening_.OnChange = [this] { showScore(); };

    if (QWindow* board = Form1->Widget()->windowHandle()) {
        connect(board, &QWindow::windowStateChanged, this, [this] { keepOffBoardScreen(); });
        connect(board, &QWindow::screenChanged, this, [this] { keepOffBoardScreen(); });
    }
    // A screen that comes, goes or changes its size moves windows only once Qt has
    // settled them where it puts them.
    const auto screensChanged = [this] {
        QTimer::singleShot(0, this, [this] { keepOnScreens(); });
    };
    connect(qApp, &QGuiApplication::screenAdded, this, screensChanged);
    connect(qApp, &QGuiApplication::screenRemoved, this, screensChanged);
    for (QScreen* screen : QGuiApplication::screens())
        connect(screen, &QScreen::geometryChanged, this, screensChanged);
    connect(qApp, &QGuiApplication::screenAdded, this, [this, screensChanged](QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, this, screensChanged);
    });
    qApp->installEventFilter(this);
    // The terms' script the quiz master chose last; the board is drawn in it from the start.
    if (LoadCyrillic(ScriptSettingPath()))
        SetShownTermScript(TermScript::Cyrillic);
    scriptListener_ = FollowTermScript([this] { showScript(); });
    queuePreparation();
}

// Every term shown in Cyrillic or in Latin, and the choice remembered; the files stay
// as they are.
void Console::showCyrillic(bool on) {
    SetShownTermScript(on ? TermScript::Cyrillic : TermScript::Latin);
    if (const QString problem = SaveCyrillic(ScriptSettingPath(), on); !problem.isEmpty())
        qWarning("%s", qPrintable(problem));
}

void Console::showScript() {
    if (!built())
        return;
    const QSignalBlocker quiet(cyrillic_);
    cyrillic_->setChecked(ShownTermScript() == TermScript::Cyrillic);
    list_->ShowAgain();
}

Console::~Console() {
    StopFollowingTermScript(scriptListener_);
    if (isVisible() && screen())
        SavePlace(PlaceFilePath(),
                  Place{screen()->name(), QRect(pos(), size()), splitter_->saveState()});
}

const watch::BoardSnapshot& Console::Board() const {
    return watch_.Board();
}

const std::vector<AssociationEntry>& Console::Associations() const {
    static const std::vector<AssociationEntry> none;
    return list_ ? list_->Entries() : none;
}

void Console::setVisible(bool visible) {
    if (visible)
        Build();
    QWidget::setVisible(visible);
}

// Until then the console reads no file; its controls show the board as it is then.
void Console::Build() {
    makeControls();
    if (list_->Following())
        return;
    showBoard();
    list_->Follow();
    QTimer::singleShot(0, this, [this] { offerToContinue(); });
}

// The controls made, laid out and drawn once off the screen while the program waits
// after the board's first paint, so that the first showing only puts them there: its
// fonts are loaded, its sizes known and its glyphs drawn. The work goes in small
// pieces (a font, the controls, their layout, a control drawn), so that a key pressed
// meanwhile waits for one piece at most; a console shown before then needs no more.
void Console::queuePreparation() {
    const QPointer<Console> self(this);
    const auto whileHidden = [self](std::function<void(Console&)> step) {
        Application->WhenIdle([self, step] {
            if (self && !self->isVisible())
                step(*self);
        });
    };
    for (const QFont& font :
         {PixelFont(ListPixels), PixelFont(ListPixels, true), PixelFont(CellPixels),
          PixelFont(20, true), PixelFont(19), PixelFont(17), PixelFont(15), PixelFont(22, true),
          PixelFont(52, true), PixelFont(24, true)}) {
        whileHidden(
            [font](Console&) { QFontMetrics(font).horizontalAdvance(QStringLiteral("Aa0:")); });
    }
    whileHidden([](Console& console) { console.makeControls(); });
    whileHidden([](Console& console) {
        console.ensurePolished();
        console.layout()->activate();
        console.resize(console.sizeHint().expandedTo(console.minimumSizeHint()));
        // Each control drawn once, a piece each, loads the glyphs it shows.
        const QPointer<Console> self(&console);
        for (QWidget* child : console.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            Application->WhenIdle([self, control = QPointer<QWidget>(child)] {
                if (self && !self->isVisible() && control)
                    control->grab();
            });
        }
    });
}

// The controls alone, showing the board as it is: made while the program waits after
// the board's first paint (see queuePreparation), or by Build.
void Console::makeControls() {
    if (built())
        return;
    setFont(PixelFont(ListPixels));
    // The board above, the list below, the line between them the quiz master's to move.
    auto* layout = new QVBoxLayout(this);
    splitter_ = new QSplitter(Qt::Vertical);
    splitter_->setObjectName(QStringLiteral("board and list"));
    splitter_->setChildrenCollapsible(false);
    layout->addWidget(splitter_);
    auto* boardSide = new QWidget;
    auto* boardLayout = new QVBoxLayout(boardSide);
    boardLayout->setContentsMargins(0, 0, 0, 0);
    chosenLabel_ = new QLabel;
    chosenLabel_->setObjectName(QStringLiteral("chosen"));
    chosenLabel_->setFont(PixelFont(20, true));
    // What the quiz master has typed so far shows on the same line, at its right.
    typed_ = new QLabel;
    typed_->setObjectName(QStringLiteral("typed"));
    typed_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The folder in use at the right of the same line, so the console grows no taller.
    folderChoice_ = new FolderChoice([this](const QString& folder) { switchFolder(folder); });
    folderChoice_->setObjectName(QStringLiteral("folder choice"));
    folderChoice_->setFont(PixelFont(15));
    auto* top = new QHBoxLayout;
    top->addWidget(chosenLabel_, 1);
    top->addWidget(typed_);
    top->addWidget(folderChoice_, 1);
    boardLayout->addLayout(top);
    // On Wayland itself no program may say where its windows go: the console says so.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        auto* note = new QLabel(QStringLiteral(
            "Na Waylandu mesto ovog prozora bira radna povrsina: prevucite ga na zeljeni ekran."));
        note->setObjectName(QStringLiteral("window place note"));
        note->setFont(PixelFont(13));
        note->setWordWrap(true);
        boardLayout->addWidget(note);
    }
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    buildBoard(grid);
    boardLayout->addLayout(grid);
    splitter_->addWidget(boardSide);

    list_ = new FolderList([this] { watch_.RereadChosen(); });
    list_->SetChosen(watch_.Board().chosenFile);
    list_->installEventFilter(this);
    connect(list_, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { choose(list_->EntryAt(index.row())); });
    // Beside the list, the buttons that prepare the set: edit, new, duplicate,
    // renumber, to the trash; the list follows what they do to the folder by itself.
    auto* setButtons = new SetButtons([this]() -> std::optional<AnsiString> {
        const AssociationEntry* entry = list_->CurrentEntry();
        return entry ? entry->numberText : std::nullopt;
    });
    setButtons->setObjectName(QStringLiteral("set buttons"));
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, setButtons,
            [setButtons] { setButtons->ChosenChanged(); });
    // Below the list, in one row: the set's own buttons and its transfer to and from files.
    auto* tools = new QHBoxLayout;
    tools->addWidget(setButtons);
    tools->addSpacing(16);
    auto* transfer = new SetTransfer;
    tools->addWidget(transfer);
    if (soundStatus_)
        tools->addWidget(soundStatus_, 1);
    else
        tools->addStretch();
    auto* listSide = new QWidget;
    auto* listLayout = new QVBoxLayout(listSide);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(list_, 1);
    listLayout->addLayout(tools);
    splitter_->addWidget(listSide);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    // Tab goes from the list through the tools below it, then the game's own buttons.
    QList<QWidget*> chain{list_};
    for (QWidget* group : {static_cast<QWidget*>(setButtons), static_cast<QWidget*>(transfer)})
        for (QPushButton* button : group->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
            chain += button;
    for (QPushButton* button : eveningButtons_)
        chain += button;
    chain += {start_, setDuration_, helpButton_, about_, reset_};
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    // The console opens on its list, where Enter chooses and typed moves go.
    list_->setFocus();
    if (room_)
        layout->addWidget(new RoomPanel(*room_, *this));
    showBoard();
    showScore();
}

// The board's twin, with the score above its final cell and the clock below.
void Console::buildBoard(QGridLayout* grid) {
    grid_ = std::make_unique<BoardGrid>(grid);
    constexpr int middle = BoardGrid::MiddleColumn;

    // The score of this game and of the evening in one table, above the count of
    // games and the control that starts the evening's count again.
    auto* score = new QVBoxLayout;
    scoreTable_ = new ScoreTable;
    scoreTable_->setObjectName(QStringLiteral("score"));
    scoreTable_->setAccessibleName(QStringLiteral("Rezultat"));
    scoreTable_->setFont(PixelFont(19));
    auto* evening = new QHBoxLayout;
    eveningScore_ = new QLabel;
    eveningScore_->setObjectName(QStringLiteral("score:evening"));
    eveningScore_->setFont(PixelFont(17));
    reset_ = new QPushButton(QStringLiteral("Nuliraj v&ece"));
    reset_->setObjectName(QStringLiteral("reset evening"));
    reset_->setFont(PixelFont(15));
    connect(reset_, &QPushButton::clicked, this, [this] {
        if (!askToResetEvening())
            return;
        evening_.StartNewEvening();
        // A new evening is also a new key for the room's remote.
        if (room_)
            room_->NewKey();
    });
    auto* exportEvening = new QPushButton(QStringLiteral("Vece u &CSV"));
    exportEvening->setObjectName(QStringLiteral("export evening"));
    connect(exportEvening, &QPushButton::clicked, this, [this] {
        const QString path = AskSavePath(this, QStringLiteral("vece.csv"));
        if (!path.isEmpty())
            Report(this, SaveEveningCsv(path, journal_.CurrentEvening()));
    });
    auto* printEvening = new QPushButton(QStringLiteral("Vece u PD&F"));
    printEvening->setObjectName(QStringLiteral("print evening"));
    connect(printEvening, &QPushButton::clicked, this, [this] {
        const QString path = AskSavePath(this, QStringLiteral("vece.pdf"));
        if (!path.isEmpty())
            Report(this, PrintEvening(path, journal_.CurrentEvening()));
    });
    eveningButtons_ = {exportEvening, printEvening};
    evening->addStretch();
    evening->addWidget(eveningScore_);
    evening->addSpacing(12);
    evening->addWidget(reset_);
    // The evening's record out to files, beside its count.
    for (QPushButton* button : eveningButtons_) {
        button->setFont(PixelFont(15));
        evening->addWidget(button);
    }
    evening->addStretch();
    score->addWidget(scoreTable_, 0, Qt::AlignHCenter);
    score->addLayout(evening);
    grid->addLayout(score, 0, middle, 4, 1);

    auto* clock = new QVBoxLayout;
    phase_ = new QLabel;
    phase_->setObjectName(QStringLiteral("phase"));
    phase_->setFont(PixelFont(22, true));
    phase_->setAlignment(Qt::AlignCenter);
    time_ = new QLabel;
    time_->setObjectName(QStringLiteral("time"));
    time_->setFont(PixelFont(52, true));
    time_->setAlignment(Qt::AlignCenter);
    start_ = new QPushButton(QStringLiteral("START (F5)"));
    start_->setObjectName(QStringLiteral("start"));
    start_->setAccessibleName(QStringLiteral("START"));
    start_->setFont(PixelFont(24, true));
    start_->setStyleSheet(QStringLiteral("QPushButton { background: #1e8c1e; color: white; border: "
                                         "2px solid #0b4d0b; padding: 4px 28px; }"
                                         "QPushButton:disabled { background: #c8c8c8; color: "
                                         "#808080; border: 2px dashed #909090; }"));
    connect(start_, &QPushButton::clicked, this, [this] { pressStart(); });
    duration_ = new QLabel;
    duration_->setObjectName(QStringLiteral("duration"));
    duration_->setAlignment(Qt::AlignCenter);
    setDuration_ = new QPushButton(QStringLiteral("Trajanje (F7)"));
    auto* setDuration = setDuration_;
    setDuration->setObjectName(QStringLiteral("set duration"));
    connect(setDuration, &QPushButton::clicked, this, [this] { runBoardCommand(vkF7); });
    helpButton_ = new QPushButton(QStringLiteral("Pomoc (F2)"));
    auto* help = helpButton_;
    help->setObjectName(QStringLiteral("help"));
    connect(help, &QPushButton::clicked, this, [this] { showHelp(); });
    about_ = new QPushButton(QStringLiteral("O pro&gramu"));
    auto* about = about_;
    about->setObjectName(QStringLiteral("about"));
    connect(about, &QPushButton::clicked, this, [this] { ShowAbout(this); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(setDuration);
    buttons->addWidget(help);
    buttons->addWidget(about);
    buttons->addStretch();
    clock->addWidget(phase_);
    clock->addWidget(time_);
    clock->addWidget(start_, 0, Qt::AlignHCenter);
    clock->addWidget(duration_);
    clock->addLayout(buttons);
    buildSound(clock);
    grid->addLayout(clock, 7, middle, 5, 1);
    for (int column : {middle - 1, middle, middle + 1})
        grid->setColumnStretch(column, 1);
}

// The sound's switch and its volume in one row below the clock; its status line goes in
// the row of the set's tools, where there is room for it (see makeControls).
void Console::buildSound(QVBoxLayout* clock) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    cyrillic_ = new QCheckBox(QStringLiteral("Ćirilica (F10)"));
    cyrillic_->setObjectName(QStringLiteral("cyrillic"));
    cyrillic_->setToolTip(QStringLiteral("Pojmovi na tabli, ovde, u publici i u PDF-u cirilicom; "
                                         "datoteke ostaju latinicom"));
    cyrillic_->setFocusPolicy(Qt::NoFocus);
    cyrillic_->setChecked(ShownTermScript() == TermScript::Cyrillic);
    connect(cyrillic_, &QCheckBox::toggled, this, [this](bool on) { showCyrillic(on); });
    row->addWidget(cyrillic_);
    if (!sound_) {
        row->addStretch();
        clock->addLayout(row);
        return;
    }
    row->addSpacing(12);
    soundOn_ = new QCheckBox(QStringLiteral("Zvuk (F4)"));
    soundOn_->setObjectName(QStringLiteral("sound"));
    soundOn_->setFocusPolicy(Qt::NoFocus);
    connect(soundOn_, &QCheckBox::toggled, this, [this](bool on) { sound_->SetOn(on); });
    volume_ = new QSlider(Qt::Horizontal);
    volume_->setObjectName(QStringLiteral("volume"));
    volume_->setAccessibleName(QStringLiteral("Jacina zvuka"));
    volume_->setRange(0, 100);
    volume_->setMaximumWidth(120);
    volume_->setFocusPolicy(Qt::NoFocus);
    connect(volume_, &QSlider::valueChanged, this, [this](int value) { sound_->SetVolume(value); });
    soundStatus_ = new QLabel;
    soundStatus_->setObjectName(QStringLiteral("sound status"));
    soundStatus_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(soundOn_);
    row->addWidget(volume_);
    row->addStretch();
    clock->addLayout(row);
    showSound();
}

void Console::showSound() {
    if (!soundStatus_)
        return;
    const QSignalBlocker quietSwitch(soundOn_), quietVolume(volume_);
    soundOn_->setChecked(sound_->On());
    volume_->setValue(sound_->Volume());
    volume_->setEnabled(sound_->On());
    soundStatus_->setText(sound_->Status());
    soundStatus_->setToolTip(sound_->StatusDetail());
}

void Console::Toggle() {
    if (isVisible())
        hide();
    else
        Open();
}

void Console::Open() {
    Build(); // before its place is chosen, as its controls bound its size
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    if (!placeLoaded_) {
        placeLoaded_ = true;
        if (const auto saved = LoadPlace(PlaceFilePath()))
            last_ = OnExistingScreen(*saved);
    }
    QScreen* boardScreen = Form1->Widget()->screen();
    QScreen* target = ScreenForConsole(boardScreen, last_ ? &*last_ : nullptr);
    // A kept place is the frame's: the title bar stays where it was, on the screen.
    if (target && last_ && target->name() == last_->screen) {
        resize(last_->geometry.size());
        move(last_->geometry.topLeft());
    } else if (target) {
        setGeometry(GeometryOn(target, wantedSize));
    }
    show();
    // Once the window has its size on the screen, which the window manager may change: the
    // line between the board and the list where it was kept, or the list given its room.
    const QByteArray kept = last_ ? last_->splitter : QByteArray();
    QTimer::singleShot(0, this, [this, kept] {
        if (kept.isEmpty() || !splitter_->restoreState(kept))
            giveListRoom();
    });
    KeepOnScreens(this);
    raise();
    activateWindow();
}

// The list shows at least eight rows where the screen has the room, the board's cells
// giving up some of their height for them; the quiz master moves the line as they like.
void Console::giveListRoom() {
    constexpr int rows = 8;
    layout()->activate();
    QWidget* listSide = list_->parentWidget();
    const int tools = listSide->height() - list_->height();
    const int wanted = list_->horizontalHeader()->sizeHint().height() + 2 * list_->frameWidth() +
                       rows * (list_->fontMetrics().height() + 4) + tools;
    const int total = splitter_->height() - splitter_->handleWidth();
    splitter_->setSizes({std::max(0, total - wanted), wanted});
}

void Console::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous() && screen()) {
        last_ = Place{screen()->name(), QRect(pos(), size()), splitter_->saveState()};
        SavePlace(PlaceFilePath(), *last_);
    }
}

// An evening of an earlier run left in the journal: go on with its score, or begin a
// new evening (the old one stays in the journal).
void Console::offerToContinue() {
    const int earlier = evening_.EarlierGames();
    if (earlier == 0)
        return;
    QMessageBox ask(QMessageBox::Question, QStringLiteral("Voditelj"),
                    QStringLiteral("Vece od ranije: odigrano igara %1. Nastaviti ga?").arg(earlier),
                    QMessageBox::NoButton, this);
    ask.setObjectName(QStringLiteral("continue evening"));
    QPushButton* goOn = ask.addButton(QStringLiteral("Nastavi vece"), QMessageBox::YesRole);
    ask.addButton(QStringLiteral("Novo vece"), QMessageBox::NoRole);
    ask.setDefaultButton(goOn);
    ask.exec();
    if (ask.clickedButton() == goOn)
        evening_.ContinueEvening();
    else
        evening_.LeaveEarlierEvening();
}

// With two screens or more the board in full screen has its screen to itself.
void Console::keepOffBoardScreen() {
    QWidget* board = Form1->Widget();
    if (!isVisible() || QGuiApplication::screens().size() < 2 ||
        !(board->windowState() & Qt::WindowFullScreen) || screen() != board->screen())
        return;
    if (QScreen* target = ScreenForConsole(board->screen(), nullptr))
        setGeometry(GeometryOn(target, size()));
}

// After a change of screens the console, and the board in a window, lie wholly on a
// screen that is there.
void Console::keepOnScreens() {
    if (isVisible())
        KeepOnScreens(this);
    QWidget* board = Form1->Widget();
    if (board->isVisible() &&
        !(board->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)))
        KeepOnScreens(board);
}

void Console::keyPressEvent(QKeyEvent* event) {
    if (!pressBoardKey(event) && !typeMove(event))
        QWidget::keyPressEvent(event);
}

bool Console::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F9)
            return toggleKey(watched, key);
    }
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            typedNumber_.isEmpty()) {
            choose(list_->CurrentEntry());
            return true;
        }
        return pressBoardKey(key) || typeMove(key);
    }
    return QWidget::eventFilter(watched, event);
}

// F9 on the board or in the console opens or closes the console once a stroke, when
// the key goes up: the window that had the key down keeps it until then, however the
// console's opening moves the focus, and a held key repeats nothing.
bool Console::toggleKey(QObject* target, const QKeyEvent* event) {
    auto* widget = qobject_cast<QWidget*>(target);
    if (!widget || (widget->window() != this && widget->window() != Form1->Widget()))
        return false;
    if (event->type() == QEvent::KeyRelease && !event->isAutoRepeat() &&
        !QApplication::activeModalWidget())
        Toggle();
    return true;
}

// The board's commands run as if pressed on the board, once the quiz master lets
// them break off a running game; F2 is the console's own help.
bool Console::pressBoardKey(const QKeyEvent* event) {
    if (event->key() == Qt::Key_F2) {
        showHelp();
        return true;
    }
    if (event->key() == Qt::Key_F5) {
        pressStart();
        return true;
    }
    if (event->key() == Qt::Key_F10) {
        showCyrillic(ShownTermScript() != TermScript::Cyrillic);
        return true;
    }
    if (event->key() == Qt::Key_F4 && sound_) {
        sound_->SetOn(!sound_->On());
        return true;
    }
    const Word key = VirtualKeyOf(event->key());
    if (!isBoardCommand(key))
        return false;
    runBoardCommand(key, ShiftStateOf(event->modifiers().toInt()));
    return true;
}

void Console::runBoardCommand(Word key, TShiftState shift) {
    if (mayBreakOffGame())
        Dispatch(Form1->OnKeyDown, static_cast<TObject*>(Form1), key, shift);
}

// A clue or an award typed as two keys, played through the board's own controls.
// Digits typed before any letter make an association's number, which Enter chooses as
// F6 with that number would.
bool Console::typeMove(const QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !typedNumber_.isEmpty()) {
        const QString number = std::exchange(typedNumber_, QString());
        if (FitsCp1250(number) && mayBreakOffGame())
            ChooseAssociation(FromQString(number));
    } else {
        const QString text = event->text();
        if (text.size() != 1 || !text[0].isLetterOrNumber() ||
            event->modifiers() & ~Qt::ShiftModifier)
            return false;
        if (text[0].isDigit() && typedMove_.Pending().isEmpty()) {
            typedNumber_ += text[0];
        } else {
            typedNumber_.clear();
            const room::TypedMove::Move move = typedMove_.Type(text[0]);
            if (move.clue >= 0)
                BoardCells[std::size_t(move.clue)].Cell()->Click();
            else if (move.square)
                move.square->Panel()->Click();
        }
    }
    const QString pending = typedNumber_.isEmpty()
                                ? typedMove_.Pending()
                                : typedNumber_ + QStringLiteral(" (Enter bira asocijaciju)");
    typed_->setText(pending.isEmpty() ? QString() : QStringLiteral("Otkucano: ") + pending);
    return true;
}

// START on the board, as its button or F5 in the console asks for it.
void Console::pressStart() {
    if (watch_.Board().startEnabled && mayBreakOffGame())
        Form1->SpeedButton1->Click();
}

// The evening's score zeroed only once the quiz master says so; "Ne" has the focus.
bool Console::askToResetEvening() {
    QMessageBox ask(QMessageBox::Question, QStringLiteral("Voditelj"),
                    QStringLiteral("Nulirati rezultat veceri? Odigrane igre ostaju u dnevniku."),
                    QMessageBox::NoButton, this);
    ask.setObjectName(QStringLiteral("reset evening"));
    QPushButton* yes = ask.addButton(QStringLiteral("Da, nuliraj"), QMessageBox::YesRole);
    QPushButton* no = ask.addButton(QStringLiteral("Ne"), QMessageBox::NoRole);
    ask.setDefaultButton(no);
    no->setFocus();
    ask.exec();
    return ask.clickedButton() == yes;
}

// Anything that would break off a running game asks first; a game that is not running
// (none yet, or one that has ended) is broken off by nothing.
bool Console::mayBreakOffGame() {
    if (watch_.Board().phase != watch::Phase::Running)
        return true;
    QMessageBox ask(QMessageBox::Question, QStringLiteral("Voditelj"),
                    QStringLiteral("Igra traje. Prekinuti je?"), QMessageBox::NoButton, this);
    ask.setObjectName(QStringLiteral("break off"));
    QPushButton* yes = ask.addButton(QStringLiteral("Da, prekini"), QMessageBox::YesRole);
    QPushButton* no = ask.addButton(QStringLiteral("Ne"), QMessageBox::NoRole);
    ask.setDefaultButton(no);
    ask.exec();
    return ask.clickedButton() == yes;
}

// The console's keys and what breaks off a game, beside a game that goes on.
void Console::showHelp() {
    if (!help_) {
        help_ = new QMessageBox(QMessageBox::Information, QStringLiteral("Voditelj: pomoc"),
                                HelpText(), QMessageBox::Close, this);
        help_->setObjectName(QStringLiteral("help text"));
        help_->setModal(false);
    }
    help_->show();
    help_->raise();
}

void Console::choose(const AssociationEntry* entry) {
    if (entry && entry->numberText && mayBreakOffGame())
        ChooseAssociation(*entry->numberText);
}

// Another working folder, as if the program had been started there: no association
// chosen, and the list, F6, START, F8 and the set's tools all in the new folder. A
// running game is broken off only once the quiz master says so.
void Console::switchFolder(const QString& folder) {
    const QString before = QDir::currentPath();
    if (QDir(folder).canonicalPath() == QDir(before).canonicalPath() || !mayBreakOffGame()) {
        folderChoice_->Show();
        return;
    }
    if (!QDir::setCurrent(folder)) {
        folderChoice_->Show();
        Report(this, QStringLiteral("Fascikla se ne moze otvoriti: ") + folder);
        return;
    }
    ForgetChosenAssociation();
    list_->FollowAgain();
    // The folder left is remembered too, so that the way back is one click.
    QString why = RememberFolder(RecentFoldersPath(), before);
    if (why.isEmpty())
        why = RememberFolder(RecentFoldersPath(), QDir::currentPath());
    folderChoice_->Show();
    if (!why.isEmpty())
        Report(this, QStringLiteral("Skorasnje fascikle se ne mogu zapamtiti: ") + why);
}

void Console::showBoard() {
    if (!built())
        return;
    const watch::BoardSnapshot& board = watch_.Board();
    const watch::AssociationTerms& chosen = watch_.Chosen();
    grid_->Show(board);
    start_->setEnabled(board.startEnabled);
    time_->setText(MinutesSeconds(board.timeLeft));
    duration_->setText(QStringLiteral("Trajanje igre: %1 s").arg(board.duration));
    phase_->setText(phaseText(board));
    list_->SetChosen(board.chosenFile);

    QString shown;
    if (!chosen.problem.isEmpty() && !chosen.fileName.startsWith(ToQString(FilePrefix)))
        shown = QStringLiteral("Asocijacija nije izabrana (F6)");
    else if (!chosen.problem.isEmpty())
        shown = chosen.fileName + QStringLiteral(" se ne moze procitati: ") + chosen.problem;
    else
        shown = QStringLiteral("Asocijacija: ") + chosen.fileName;
    chosenLabel_->setText(shown);
    showScore();
}

void Console::showScore() {
    if (!built())
        return;
    scoreTable_->Show(watch_.Board(), evening_.Score());
    const QString& problem = evening_.Problem();
    eveningScore_->setText(
        QStringLiteral("Odigrano igara: <b>%1</b>").arg(evening_.Score().GamesPlayed()) +
        (problem.isEmpty() ? QString()
                           : QStringLiteral("<br><font color=#a00000>Dnevnik: %1</font>")
                                 .arg(problem.toHtmlEscaped())));
}

} // namespace console
