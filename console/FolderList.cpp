// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's list of the working directory's associations, kept live as the folder changes.
#include "console/FolderList.h"

#include "companion/FolderListing.h"
#include "console/ConsoleFonts.h"
#include "console/EmptyFolder.h"
#include "console/FolderWatch.h"
#include "platform/QtBridge.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QVBoxLayout>

#include <algorithm>

namespace console {

namespace {

// How long one piece of reading may keep the program from a key: two pieces, the one
// under way and the next, fit in a frame at 60 Hz.
constexpr qint64 readingPieceMs = 8;

} // namespace

FolderList::FolderList(std::function<void()> chosenChanged)
    : chosenChanged_(std::move(chosenChanged)) {
    setObjectName(QStringLiteral("associations"));
    setAccessibleName(QStringLiteral("Asocijacije"));
    setModel(&model_);
    // A list of whole rows: one row highlighted, no grid, Tab leaves the list.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Whole terms, never cut: a list wider than its box scrolls.
    // Columns grow as wide rows come (see widenColumnsFor); measuring them all again at
    // each change would cost the whole list's text.
    QHeaderView* heading = horizontalHeader();
    heading->setSectionResizeMode(QHeaderView::Interactive);
    heading->setStretchLastSection(true);
    heading->setHighlightSections(false);
    const QFontMetrics headerMetrics(heading->font());
    for (int c = 0; c < FolderModel::ColumnCount; ++c)
        heading->resizeSection(
            c, headerMetrics.horizontalAdvance(model_.headerData(c, Qt::Horizontal).toString()) +
                   3 * fontMetrics().averageCharWidth());
    setMinimumHeight(fontMetrics().height() * 4);
    readPending_.setSingleShot(true);
    readPending_.setInterval(0);
    connect(&readPending_, &QTimer::timeout, this, [this] { readSomePending(); });
}

FolderList::~FolderList() = default;

// Rows as high as a line of the list's font, as a tree's rows are.
void FolderList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        const int height = QFontMetrics(PixelFont(ListPixels)).height() + 4;
        verticalHeader()->setMinimumSectionSize(height);
        verticalHeader()->setDefaultSectionSize(height);
    }
    QTableView::changeEvent(event);
}

// After the console is first drawn: its files a piece at a time, so that the console
// shows at once and stays live in a folder of any size.
void FolderList::Follow() {
    if (watch_)
        return;
    watch_ = std::make_unique<FolderWatch>(
        QDir::currentPath(), [this](const QString& name) { fileChanged(name); },
        [this] { rereadFolder(); });
    QTimer::singleShot(0, this, [this] { rereadFolder(); });
}

void FolderList::FollowAgain() {
    watch_.reset();
    readPending_.stop();
    model_.Clear();
    clearSpans();
    pending_.clear();
    pendingOrder_.clear();
    showEmptiness();
    Follow();
}

// The whole folder again, in the list's order, so that each row read comes at the end.
void FolderList::rereadFolder() {
    model_.Clear();
    clearSpans();
    pending_.clear();
    pendingOrder_.clear();
    std::vector<std::string> names = companion::ListedNames();
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return companion::ListedBefore(a, b);
    });
    for (const std::string& name : names)
        fileChanged(QFile::decodeName(QByteArray::fromStdString(name)));
    showEmptiness();
}

void FolderList::fileChanged(const QString& name) {
    if (!IsAssociationName(name) || pending_.contains(name))
        return;
    pending_.insert(name);
    pendingOrder_.push_back(name);
    if (!readPending_.isActive())
        readPending_.start();
}

// Files for a few milliseconds, then their rows all at once.
void FolderList::readSomePending() {
    QElapsedTimer piece;
    piece.start();
    std::vector<std::pair<QString, std::optional<AssociationEntry>>> read;
    while (!pendingOrder_.empty() && (read.empty() || piece.elapsed() < readingPieceMs)) {
        QString name = std::move(pendingOrder_.front());
        pendingOrder_.pop_front();
        pending_.remove(name);
        std::optional<AssociationEntry> entry = ReadEntry(name);
        read.emplace_back(std::move(name), std::move(entry));
    }
    std::vector<QString> names;
    names.reserve(read.size());
    for (const auto& file : read)
        names.push_back(file.first);
    const std::vector<AssociationList::Change> changes = model_.Put(std::move(read));
    const QString& chosen = model_.Chosen();
    bool chosenShown = false;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (names[i] == chosen && changes[i].kind != AssociationList::Change::None) {
            chosenChanged_();
            chosenShown = chosenShown || changes[i].kind == AssociationList::Change::Added;
        }
    }
    showChanges(changes);
    if (chosenShown)
        highlightChosen();
    if (!pendingOrder_.empty())
        readPending_.start();
    showEmptiness();
}

// The offer stands in the list's place once the whole folder is read and holds no
// association file, and goes as soon as one comes.
void FolderList::showEmptiness() {
    const bool empty = Following() && pending_.empty() && model_.rowCount() == 0;
    if (empty && !empty_) {
        empty_ = new EmptyFolder;
        auto* place = new QVBoxLayout(viewport());
        place->addWidget(empty_);
    }
    if (empty_)
        empty_->setVisible(empty);
}

// An unreadable file's reason takes its whole row; each column widens for its new terms.
void FolderList::showChanges(const std::vector<AssociationList::Change>& changes) {
    for (const AssociationList::Change& change : changes) {
        if (change.kind != AssociationList::Change::Added &&
            change.kind != AssociationList::Change::Changed)
            continue;
        const bool spanned = columnSpan(change.row, 0) > 1;
        if (model_.Unreadable(change.row) != spanned)
            setSpan(change.row, 0, 1, spanned ? 1 : FolderModel::ColumnCount);
        widenColumnsFor(change.row);
    }
}

void FolderList::ShowAgain() {
    model_.ShowAgain();
}

// Each column as wide as its widest term so far, up to fourteen letters: a longer term is
// cut short with an ellipsis, whole in its tooltip, so that every column stays on a
// small laptop's screen.
void FolderList::widenColumnsFor(int row) {
    if (model_.Unreadable(row))
        return;
    const QFontMetrics metrics(PixelFont(ListPixels, true));
    QHeaderView* heading = horizontalHeader();
    const int widest = 14 * metrics.averageCharWidth();
    for (int c = 0; c + 1 < FolderModel::ColumnCount; ++c) {
        const QString text = model_.index(row, c).data().toString();
        const int wanted =
            std::min(widest, metrics.horizontalAdvance(text)) + 3 * metrics.averageCharWidth();
        if (wanted > heading->sectionSize(c))
            heading->resizeSection(c, wanted);
    }
}

// The chosen association's row in bold and highlighted, the one chosen before no longer
// in bold: the highlight, on which the set's tools act, follows every choice.
void FolderList::SetChosen(const QString& diskName) {
    if (diskName == model_.Chosen())
        return;
    model_.SetChosen(diskName);
    highlightChosen();
}

void FolderList::highlightChosen() {
    if (const int row = model_.List().RowOf(model_.Chosen()); row >= 0)
        setCurrentIndex(model_.index(row, 0));
}

} // namespace console
