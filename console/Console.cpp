// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz master's console (F9), a second window that follows and plays the board.
#include "console/Console.h"

#include "board/AccessibleNames.h"
#include "board/Cells.h"
#include "board/GameState.h"
#include "console/About.h"
#include "console/Ask.h"
#include "console/CellWidget.h"
#include "console/ConsolePlace.h"
#include "console/EveningExport.h"
#include "console/FolderWatch.h"
#include "console/HelpText.h"
#include "console/ScoreTable.h"
#include "console/SetButtons.h"
#include "console/SetTransfer.h"
#include "console/TimeText.h"
#include "platform/Application.h"
#include "platform/KeyTranslation.h"
#include "platform/QtBridge.h"

#include <QApplication>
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
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <utility>

namespace console {

namespace {

constexpr int cellPixels = 22; // the board's cells draw theirs at 21
constexpr int listPixels = 17;
constexpr QSize wantedSize(1240, 900);

const QColor blueTeam(0, 255, 255);
const QColor redTeam(255, 0, 0);

QFont pixelFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QString teamName(Team team) {
    return team == Team::Blue ? QStringLiteral("plavi") : QStringLiteral("crveni");
}

QString phaseText(const BoardSnapshot& board) {
    switch (board.phase) {
    case Phase::Running:
        return QStringLiteral("Igra traje");
    case Phase::TimeUp:
        return QStringLiteral("Vreme je isteklo");
    case Phase::WonByFinal:
        return QStringLiteral("Konacno resenje: ") + teamName(board.finalWinner);
    case Phase::WaitingForStart:
        break;
    }
    return QStringLiteral("Ceka se START");
}

// The keys that are commands of the board; the console passes on only these.
bool isBoardCommand(Word key) {
    return key == vkEscape || key == vkF1 || key == vkF6 || key == vkF7 || key == vkF8;
}

QString teamStyle(const QColor& colour) {
    return QStringLiteral(
               "QPushButton { background: %1; border: 2px solid #404040; }"
               "QPushButton:pressed { border: 3px solid black; }"
               "QPushButton:disabled { background: #c8c8c8; border: 2px dashed #909090; }")
        .arg(colour.name());
}

} // namespace

QString CellControlName(int cell) {
    const QString tag = QString::fromLatin1(BoardCells[cell].placeholder);
    return QStringLiteral("cell:") + (tag.isEmpty() ? QStringLiteral("final") : tag);
}

QString ControlNameOf(const TeamSquare& square) {
    return (square.team == Team::Blue ? QStringLiteral("blue:") : QStringLiteral("red:")) +
           (square.award == FinalSolution ? QStringLiteral("final")
                                          : QString(QChar(ColumnLetters[square.award])));
}

Console::Console() {
    setObjectName(QStringLiteral("console"));
    setWindowTitle(QStringLiteral("Voditelj"));
    setAttribute(Qt::WA_QuitOnClose, false);

    for (const auto& component : Form1->Components()) {
        if (auto* panel = dynamic_cast<TPanel*>(component.get()))
            panel->OnChange = [this](TObject*) { follow(); };
    }
    Form1->SpeedButton1->OnChange = [this](TObject*) { follow(); };
    Form1->Timer1->OnChange = [this](TObject*) { follow(); };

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
    follow();
    queuePreparation();
    readPending_.setSingleShot(true);
    readPending_.setInterval(0);
    connect(&readPending_, &QTimer::timeout, this, [this] { readSomePending(); });
}

Console::~Console() {
    if (isVisible() && screen())
        SavePlace(PlaceFilePath(), Place{screen()->name(), geometry()});
    for (const auto& component : Form1->Components()) {
        if (auto* panel = dynamic_cast<TPanel*>(component.get()))
            panel->OnChange = nullptr;
    }
    Form1->SpeedButton1->OnChange = nullptr;
    Form1->Timer1->OnChange = nullptr;
}

// The folder is read only now, and after the console is first drawn: its files a few
// at a time, so that the console shows at once and stays live in a folder of any size.
void Console::followFolder() {
    watch_ = std::make_unique<FolderWatch>(
        QDir::currentPath(), [this](const QString& name) { fileChanged(name); },
        [this] { rereadFolder(); });
    QTimer::singleShot(0, this, [this] { rereadFolder(); });
}

void Console::rereadFolder() {
    folder_.Clear();
    if (list_)
        list_->clear();
    pending_.clear();
    pendingOrder_.clear();
    for (const QString& name : AssociationNames())
        fileChanged(name);
}

void Console::fileChanged(const QString& name) {
    if (!IsAssociationName(name) || pending_.contains(name))
        return;
    pending_.insert(name);
    pendingOrder_.push_back(name);
    if (!readPending_.isActive())
        readPending_.start();
}

void Console::readSomePending() {
    constexpr int filesAtOnce = 64;
    for (int i = 0; i < filesAtOnce && !pendingOrder_.empty(); ++i) {
        const QString name = pendingOrder_.front();
        pendingOrder_.pop_front();
        pending_.remove(name);
        showChange(name, folder_.Refresh(name));
    }
    if (!pendingOrder_.empty())
        readPending_.start();
}

void Console::setVisible(bool visible) {
    if (visible)
        Build();
    QWidget::setVisible(visible);
}

// Until then the model alone follows the board; the controls show it as it is then.
void Console::Build() {
    makeControls();
    if (watch_)
        return;
    chosen_ = ReadAssociation(Form1->Edit1->Text());
    board_ = ReadBoard(chosen_);
    showBoard();
    followFolder();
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
         {pixelFont(listPixels), pixelFont(listPixels, true), pixelFont(cellPixels),
          pixelFont(20, true), pixelFont(19), pixelFont(17), pixelFont(15), pixelFont(22, true),
          pixelFont(64, true), pixelFont(24, true)}) {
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
    setFont(pixelFont(listPixels));
    auto* layout = new QVBoxLayout(this);
    chosenLabel_ = new QLabel;
    chosenLabel_->setObjectName(QStringLiteral("chosen"));
    chosenLabel_->setFont(pixelFont(20, true));
    layout->addWidget(chosenLabel_);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    buildBoard(grid);
    layout->addLayout(grid);

    list_ = new QTreeWidget;
    list_->setObjectName(QStringLiteral("associations"));
    list_->setAccessibleName(QStringLiteral("Asocijacije"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setHeaderLabels({QStringLiteral("Broj"), QStringLiteral("Konacno resenje"),
                            QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                            QStringLiteral("D"), QStringLiteral("Napomena")});
    // Whole terms, never cut: a list wider than its box scrolls.
    // Columns grow as wide rows come (see widenColumnsFor); measuring them all again at
    // each change would cost the whole list's text.
    list_->header()->setSectionResizeMode(QHeaderView::Interactive);
    list_->header()->setStretchLastSection(true);
    for (int c = 0; c < list_->columnCount(); ++c)
        list_->resizeColumnToContents(c);
    list_->installEventFilter(this);
    list_->setMinimumHeight(list_->fontMetrics().height() * 4);
    connect(list_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { choose(item); });
    // Beside the list, the buttons that prepare the set: edit, new, duplicate,
    // renumber, to the trash; the list follows what they do to the folder by itself.
    auto* setButtons = new SetButtons([this]() -> std::optional<AnsiString> {
        const AssociationEntry* entry = entryOf(list_->currentItem());
        return entry ? entry->numberText : std::nullopt;
    });
    setButtons->setObjectName(QStringLiteral("set buttons"));
    connect(list_, &QTreeWidget::currentItemChanged, setButtons,
            [setButtons] { setButtons->ChosenChanged(); });
    // Below the list, in one row: the set's own buttons, its transfer to and from files,
    // and the evening's record out to files.
    auto* tools = new QHBoxLayout;
    tools->addWidget(setButtons);
    tools->addSpacing(16);
    tools->addWidget(new SetTransfer([this] { return listedNumbers(); }));
    tools->addStretch();
    for (QPushButton* button : eveningButtons_)
        tools->addWidget(button);
    layout->addWidget(list_, 1);
    layout->addLayout(tools);
    showBoard();
    showScore();
}

// The board's arrangement: columns A and C on the left, B and D on the right, each
// column cell with its team buttons beside it, the final cell in the middle.
void Console::buildBoard(QGridLayout* grid) {
    const QFont cellFont = pixelFont(cellPixels);
    for (std::size_t i = 0; i < BoardCells.size(); ++i) {
        auto* cell = new CellWidget;
        cell->setFont(cellFont);
        cell->setObjectName(CellControlName(static_cast<int>(i)));
        cell->setAccessibleName(QString::fromLatin1(CellName(static_cast<int>(i))));
        if (static_cast<int>(i) < ClueCellCount) {
            TPanel* panel = BoardCells[i].Cell();
            cell->SetOnClick([panel] { panel->Click(); });
        }
        cells_[i] = cell;
    }
    constexpr int left = 2, middle = 3, right = 4;
    for (int k = 0; k < 4; ++k) {
        grid->addWidget(cells_[ColumnA.firstClue + k], k, left);
        grid->addWidget(cells_[ColumnB.firstClue + k], k, right);
        grid->addWidget(cells_[ColumnC.firstClue + k], 8 + k, left);
        grid->addWidget(cells_[ColumnD.firstClue + k], 8 + k, right);
    }
    grid->addWidget(cells_[ColumnA.columnCell], 4, left);
    grid->addWidget(cells_[ColumnB.columnCell], 4, right);
    grid->addWidget(cells_[ColumnC.columnCell], 7, left);
    grid->addWidget(cells_[ColumnD.columnCell], 7, right);
    grid->addWidget(cells_[FinalCell], 5, middle);

    // Beside each column cell the blue square outside, the red one inside, as on the board.
    auto* finals = new QHBoxLayout;
    finals->setSpacing(10);
    finals->addStretch();
    for (const TeamSquare& square : TeamSquares) {
        QPushButton* button = teamButton(square);
        const bool blue = square.team == Team::Blue;
        if (square.award == FinalSolution)
            finals->addWidget(button);
        else if (square.award % 2 == 0) // A and C, on the left
            grid->addWidget(button, square.award == 0 ? 4 : 7, blue ? 0 : 1);
        else
            grid->addWidget(button, square.award == 1 ? 4 : 7, blue ? 6 : 5);
    }
    finals->addStretch();
    grid->addLayout(finals, 6, middle);

    // The score of this game and of the evening in one table, above the count of
    // games and the control that starts the evening's count again.
    auto* score = new QVBoxLayout;
    scoreTable_ = new ScoreTable;
    scoreTable_->setObjectName(QStringLiteral("score"));
    scoreTable_->setAccessibleName(QStringLiteral("Rezultat"));
    scoreTable_->setFont(pixelFont(19));
    auto* evening = new QHBoxLayout;
    eveningScore_ = new QLabel;
    eveningScore_->setObjectName(QStringLiteral("score:evening"));
    eveningScore_->setFont(pixelFont(17));
    auto* reset = new QPushButton(QStringLiteral("Nuliraj vece"));
    reset->setObjectName(QStringLiteral("reset evening"));
    reset->setFont(pixelFont(15));
    reset->setFocusPolicy(Qt::NoFocus);
    connect(reset, &QPushButton::clicked, this, [this] {
        evening_.Reset();
        recordProblem_ = journal_.StartNewEvening();
        showScore();
    });
    auto* exportEvening = new QPushButton(QStringLiteral("Vece u CSV"));
    exportEvening->setObjectName(QStringLiteral("export evening"));
    connect(exportEvening, &QPushButton::clicked, this, [this] {
        const QString path = AskSavePath(this, QStringLiteral("vece.csv"));
        if (!path.isEmpty())
            Report(this, SaveEveningCsv(path, journal_.CurrentEvening()));
    });
    auto* printEvening = new QPushButton(QStringLiteral("Vece u PDF"));
    printEvening->setObjectName(QStringLiteral("print evening"));
    connect(printEvening, &QPushButton::clicked, this, [this] {
        const QString path = AskSavePath(this, QStringLiteral("vece.pdf"));
        if (!path.isEmpty())
            Report(this, PrintEvening(path, journal_.CurrentEvening()));
    });
    reset->setFocusPolicy(Qt::NoFocus);
    eveningButtons_ = {exportEvening, printEvening};
    evening->addStretch();
    evening->addWidget(eveningScore_);
    evening->addSpacing(12);
    evening->addWidget(reset);
    evening->addStretch();
    score->addWidget(scoreTable_, 0, Qt::AlignHCenter);
    score->addLayout(evening);
    grid->addLayout(score, 0, middle, 4, 1);

    auto* clock = new QVBoxLayout;
    phase_ = new QLabel;
    phase_->setObjectName(QStringLiteral("phase"));
    phase_->setFont(pixelFont(22, true));
    phase_->setAlignment(Qt::AlignCenter);
    time_ = new QLabel;
    time_->setObjectName(QStringLiteral("time"));
    time_->setFont(pixelFont(64, true));
    time_->setAlignment(Qt::AlignCenter);
    start_ = new QPushButton(QStringLiteral("START (F5)"));
    start_->setObjectName(QStringLiteral("start"));
    start_->setAccessibleName(QStringLiteral("START"));
    start_->setFont(pixelFont(24, true));
    start_->setFocusPolicy(Qt::NoFocus);
    start_->setStyleSheet(QStringLiteral("QPushButton { background: #1e8c1e; color: white; border: "
                                         "2px solid #0b4d0b; padding: 6px 28px; }"
                                         "QPushButton:disabled { background: #c8c8c8; color: "
                                         "#808080; border: 2px dashed #909090; }"));
    connect(start_, &QPushButton::clicked, this, [this] { pressStart(); });
    duration_ = new QLabel;
    duration_->setObjectName(QStringLiteral("duration"));
    duration_->setAlignment(Qt::AlignCenter);
    auto* setDuration = new QPushButton(QStringLiteral("Trajanje (F7)"));
    setDuration->setObjectName(QStringLiteral("set duration"));
    setDuration->setFocusPolicy(Qt::NoFocus);
    connect(setDuration, &QPushButton::clicked, this, [this] { runBoardCommand(vkF7); });
    auto* help = new QPushButton(QStringLiteral("Pomoc (F2)"));
    help->setObjectName(QStringLiteral("help"));
    help->setFocusPolicy(Qt::NoFocus);
    connect(help, &QPushButton::clicked, this, [this] { showHelp(); });
    auto* about = new QPushButton(QStringLiteral("O programu"));
    about->setObjectName(QStringLiteral("about"));
    about->setFocusPolicy(Qt::NoFocus);
    connect(about, &QPushButton::clicked, this, [this] { ShowAbout(this); });
    typed_ = new QLabel;
    typed_->setObjectName(QStringLiteral("typed"));
    typed_->setAlignment(Qt::AlignCenter);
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
    clock->addWidget(typed_);
    grid->addLayout(clock, 8, middle, 4, 1);
    grid->setColumnStretch(left, 1);
    grid->setColumnStretch(middle, 1);
    grid->setColumnStretch(right, 1);
}

QPushButton* Console::teamButton(const TeamSquare& square) {
    auto* button = new QPushButton;
    button->setObjectName(ControlNameOf(square));
    const QString name = QString::fromLatin1(SquareName(square));
    button->setToolTip(name);
    button->setAccessibleName(name);
    button->setStyleSheet(teamStyle(square.team == Team::Blue ? blueTeam : redTeam));
    button->setFocusPolicy(Qt::NoFocus);
    const int side = cells_[0]->sizeHint().height();
    button->setFixedSize(side, side);
    TPanel* twin = square.Panel();
    connect(button, &QPushButton::clicked, this, [twin] { twin->Click(); });
    teamButtons_.push_back({button, twin});
    return button;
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
    if (target && last_ && target->name() == last_->screen)
        setGeometry(last_->geometry);
    else if (target)
        setGeometry(GeometryOn(target, wantedSize));
    show();
    KeepOnScreens(this);
    raise();
    activateWindow();
}

void Console::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous() && screen()) {
        last_ = Place{screen()->name(), geometry()};
        SavePlace(PlaceFilePath(), *last_);
    }
}

// An evening of an earlier run left in the journal: go on with its score, or begin a
// new evening (the old one stays in the journal).
void Console::offerToContinue() {
    const auto kept = journal_.CurrentEvening();
    const int ours = journal_.GamesAppended();
    if (static_cast<int>(kept.size()) <= ours)
        return;
    QMessageBox ask(QMessageBox::Question, QStringLiteral("Voditelj"),
                    QStringLiteral("Vece od ranije: odigrano igara %1. Nastaviti ga?")
                        .arg(static_cast<int>(kept.size()) - ours),
                    QMessageBox::NoButton, this);
    ask.setObjectName(QStringLiteral("continue evening"));
    QPushButton* goOn = ask.addButton(QStringLiteral("Nastavi vece"), QMessageBox::YesRole);
    ask.addButton(QStringLiteral("Novo vece"), QMessageBox::NoRole);
    ask.setDefaultButton(goOn);
    ask.exec();
    if (ask.clickedButton() == goOn)
        evening_.Restore(kept);
    else
        recordProblem_ = journal_.StartNewEvening(ours);
    showScore();
}

// The numbers of the list, in its order, for an export or a print of the whole set.
std::vector<AnsiString> Console::listedNumbers() const {
    std::vector<AnsiString> numbers;
    for (const AssociationEntry& entry : folder_.Entries()) {
        if (entry.numberText && entry.content.problem.isEmpty())
            numbers.push_back(*entry.numberText);
    }
    return numbers;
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
            choose(list_->currentItem());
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
            const TypedMove::Move move = typedMove_.Type(text[0]);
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
    if (Form1->SpeedButton1->Enabled() && mayBreakOffGame())
        Form1->SpeedButton1->Click();
}

// Anything that would break off a running game asks first; a game that is not running
// (none yet, or one that has ended) is broken off by nothing.
bool Console::mayBreakOffGame() {
    if (!Form1->Timer1->Enabled())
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

const AssociationEntry* Console::entryOf(const QTreeWidgetItem* item) const {
    const int row = item ? list_->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) : -1;
    const auto& entries = folder_.Entries();
    return row >= 0 && row < static_cast<int>(entries.size()) ? &entries[std::size_t(row)]
                                                              : nullptr;
}

void Console::choose(QTreeWidgetItem* item) {
    if (const AssociationEntry* entry = entryOf(item);
        entry && entry->numberText && mayBreakOffGame())
        ChooseAssociation(*entry->numberText);
}

void Console::follow() {
    // Until the console is first shown it reads no file: the score needs only the board.
    if (watch_ && ToQString(Form1->Edit1->Text()) != chosen_.fileName) {
        const QString before = chosen_.fileName; // the name on disk, as text
        chosen_ = ReadAssociation(Form1->Edit1->Text());
        markChosen(before);
    }
    board_ = ReadBoard(chosen_);
    evening_.Follow(board_);
    if (const auto game = evening_.TakeRecord())
        recordProblem_ = journal_.Append(*game);
    showBoard();
    showScore();
}

void Console::showBoard() {
    if (!built())
        return;
    for (std::size_t i = 0; i < cells_.size(); ++i)
        cells_[i]->SetState(board_.cells[i]);
    for (const TeamButton& team : teamButtons_)
        team.button->setEnabled(team.panel->Enabled());
    start_->setEnabled(board_.startEnabled);
    time_->setText(MinutesSeconds(board_.timeLeft));
    duration_->setText(QStringLiteral("Trajanje igre: %1 s").arg(GameDuration));
    phase_->setText(phaseText(board_));

    QString chosen;
    if (!chosen_.problem.isEmpty() && !chosen_.fileName.startsWith(ToQString(FilePrefix)))
        chosen = QStringLiteral("Asocijacija nije izabrana (F6)");
    else if (!chosen_.problem.isEmpty())
        chosen = chosen_.fileName + QStringLiteral(" se ne moze procitati: ") + chosen_.problem;
    else
        chosen = QStringLiteral("Asocijacija: ") + chosen_.fileName;
    chosenLabel_->setText(chosen);
}

void Console::showScore() {
    if (!built())
        return;
    scoreTable_->Show(board_, evening_);
    eveningScore_->setText(QStringLiteral("Odigrano igara: <b>%1</b>").arg(evening_.GamesPlayed()) +
                           (recordProblem_.isEmpty()
                                ? QString()
                                : QStringLiteral("<br><font color=#a00000>Dnevnik: %1</font>")
                                      .arg(recordProblem_.toHtmlEscaped())));
}

QString Console::chosenDiskName() const {
    return QString::fromUtf8(Utf8Bytes(Cp1250ToUtf8(Form1->Edit1->Text())));
}

// One row of the list after a change of its file.
void Console::showChange(const QString& name, AssociationList::Change change) {
    if (name == chosenDiskName() && change.kind != AssociationList::Change::None) {
        chosen_ = ReadAssociation(Form1->Edit1->Text());
        showBoard();
    }
    switch (change.kind) {
    case AssociationList::Change::None:
        return;
    case AssociationList::Change::Removed:
        delete list_->takeTopLevelItem(change.row);
        return;
    case AssociationList::Change::Added:
        showRow(change.row, true);
        return;
    case AssociationList::Change::Changed:
        showRow(change.row, false);
        return;
    }
}

// A new row is made whole before it joins the list; a changed one is filled in place,
// as taking it out and putting it back would make the view lay out every row again.
void Console::showRow(int row, bool added) {
    const AssociationEntry& entry = folder_.Entries()[std::size_t(row)];
    QTreeWidgetItem* item = added ? new QTreeWidgetItem : list_->topLevelItem(row);
    const QString number = entry.number.isEmpty() ? QStringLiteral("(bez broja)") : entry.number;
    const bool readable = entry.content.problem.isEmpty();
    for (int c = 0; c < list_->columnCount(); ++c)
        item->setText(c, QString());
    if (readable) {
        item->setText(0, number);
        item->setText(1, entry.content.terms[FinalCell]);
        for (int c = 0; c < 4; ++c)
            item->setText(2 + c, entry.content.terms[Columns[c].columnCell]);
        item->setText(6, entry.note);
        item->setData(0, Qt::ForegroundRole, QVariant());
    } else {
        // The reason takes the whole row, next to the number.
        item->setText(0, number + QStringLiteral("    ne moze se procitati: ") +
                             entry.content.problem);
        item->setForeground(0, QColor(160, 0, 0));
    }
    const QFont font = pixelFont(listPixels, entry.diskName == chosenDiskName());
    for (int c = 0; c < list_->columnCount(); ++c)
        item->setFont(c, font);
    if (added)
        list_->insertTopLevelItem(row, item);
    item->setFirstColumnSpanned(!readable);
    widenColumnsFor(item);
}

// Each column as wide as its widest term so far: terms are never cut.
void Console::widenColumnsFor(const QTreeWidgetItem* item) {
    if (item->isFirstColumnSpanned())
        return;
    const QFontMetrics metrics(item->font(0));
    QHeaderView* header = list_->header();
    const QFontMetrics headerMetrics(header->font());
    for (int c = 0; c + 1 < list_->columnCount(); ++c) {
        const int wanted = std::max(metrics.horizontalAdvance(item->text(c)),
                                    headerMetrics.horizontalAdvance(list_->headerItem()->text(c))) +
                           3 * metrics.averageCharWidth();
        if (wanted > header->sectionSize(c))
            header->resizeSection(c, wanted);
    }
}

// The chosen association's row in bold, the one chosen before no longer.
void Console::markChosen(const QString& before) {
    for (const QString& name : {before, chosenDiskName()}) {
        if (const int row = folder_.RowOf(name); row >= 0)
            showRow(row, false);
    }
}

} // namespace console
