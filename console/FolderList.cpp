// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's list of the working directory's associations, kept live as the folder changes.
#include "console/FolderList.h"

#include "board/Cells.h"
#include "console/ConsoleFonts.h"
#include "console/EmptyFolder.h"
#include "console/FolderWatch.h"

#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QVBoxLayout>

#include <algorithm>

namespace console {

FolderList::FolderList(std::function<void()> chosenChanged)
    : chosenChanged_(std::move(chosenChanged)) {
    setObjectName(QStringLiteral("associations"));
    setAccessibleName(QStringLiteral("Asocijacije"));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setHeaderLabels({QStringLiteral("Broj"), QStringLiteral("Konacno resenje"), QStringLiteral("A"),
                     QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                     QStringLiteral("Napomena")});
    // Whole terms, never cut: a list wider than its box scrolls.
    // Columns grow as wide rows come (see widenColumnsFor); measuring them all again at
    // each change would cost the whole list's text.
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setStretchLastSection(true);
    for (int c = 0; c < columnCount(); ++c)
        resizeColumnToContents(c);
    setMinimumHeight(fontMetrics().height() * 4);
    readPending_.setSingleShot(true);
    readPending_.setInterval(0);
    connect(&readPending_, &QTimer::timeout, this, [this] { readSomePending(); });
}

FolderList::~FolderList() = default;

// After the console is first drawn: its files a few at a time, so that the console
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
    folder_.Clear();
    clear();
    pending_.clear();
    pendingOrder_.clear();
    showEmptiness();
    Follow();
}

void FolderList::rereadFolder() {
    folder_.Clear();
    clear();
    pending_.clear();
    pendingOrder_.clear();
    for (const QString& name : AssociationNames())
        fileChanged(name);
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

void FolderList::readSomePending() {
    constexpr int filesAtOnce = 64;
    for (int i = 0; i < filesAtOnce && !pendingOrder_.empty(); ++i) {
        const QString name = pendingOrder_.front();
        pendingOrder_.pop_front();
        pending_.remove(name);
        showChange(name, folder_.Refresh(name));
    }
    if (!pendingOrder_.empty())
        readPending_.start();
    showEmptiness();
}

// The offer stands in the list's place once the whole folder is read and holds no
// association file, and goes as soon as one comes.
void FolderList::showEmptiness() {
    const bool empty = Following() && pending_.empty() && folder_.Entries().empty();
    if (empty && !empty_) {
        empty_ = new EmptyFolder;
        auto* place = new QVBoxLayout(viewport());
        place->addWidget(empty_);
    }
    if (empty_)
        empty_->setVisible(empty);
}

// One row of the list after a change of its file.
void FolderList::showChange(const QString& name, AssociationList::Change change) {
    if (name == chosen_ && change.kind != AssociationList::Change::None)
        chosenChanged_();
    switch (change.kind) {
    case AssociationList::Change::None:
        return;
    case AssociationList::Change::Removed:
        delete takeTopLevelItem(change.row);
        return;
    case AssociationList::Change::Added:
        showRow(change.row, true);
        if (name == chosen_)
            highlightChosen();
        return;
    case AssociationList::Change::Changed:
        showRow(change.row, false);
        return;
    }
}

// A new row is made whole before it joins the list; a changed one is filled in place,
// as taking it out and putting it back would make the view lay out every row again.
void FolderList::showRow(int row, bool added) {
    const AssociationEntry& entry = folder_.Entries()[std::size_t(row)];
    QTreeWidgetItem* item = added ? new QTreeWidgetItem : topLevelItem(row);
    const QString number = entry.number.isEmpty() ? QStringLiteral("(bez broja)") : entry.number;
    const bool readable = entry.content.problem.isEmpty();
    for (int c = 0; c < columnCount(); ++c) {
        item->setText(c, QString());
        item->setToolTip(c, QString());
    }
    if (readable) {
        item->setText(0, number);
        item->setText(1, entry.content.terms[FinalCell]);
        for (int c = 0; c < 4; ++c)
            item->setText(2 + c, entry.content.terms[Columns[c].columnCell]);
        item->setText(6, entry.note);
        item->setData(0, Qt::ForegroundRole, QVariant());
        // A term cut short in its column is there whole in its tooltip.
        for (int c = 1; c < columnCount(); ++c)
            item->setToolTip(c, item->text(c));
    } else {
        // The reason takes the whole row, next to the number.
        item->setText(0, number + QStringLiteral("    ne moze se procitati: ") +
                             entry.content.problem);
        item->setForeground(0, QColor(160, 0, 0));
    }
    const QFont font = PixelFont(ListPixels, entry.diskName == chosen_);
    for (int c = 0; c < columnCount(); ++c)
        item->setFont(c, font);
    if (added)
        insertTopLevelItem(row, item);
    item->setFirstColumnSpanned(!readable);
    widenColumnsFor(item);
}

// Each column as wide as its widest term so far, up to fourteen letters: a longer term is
// cut short with an ellipsis, whole in its tooltip, so that every column stays on a
// small laptop's screen.
void FolderList::widenColumnsFor(const QTreeWidgetItem* item) {
    if (item->isFirstColumnSpanned())
        return;
    const QFontMetrics metrics(item->font(0));
    QHeaderView* heading = header();
    const QFontMetrics headerMetrics(heading->font());
    for (int c = 0; c + 1 < columnCount(); ++c) {
        const int widest = 14 * metrics.averageCharWidth();
        const int wanted = std::max(std::min(widest, metrics.horizontalAdvance(item->text(c))),
                                    headerMetrics.horizontalAdvance(headerItem()->text(c))) +
                           3 * metrics.averageCharWidth();
        if (wanted > heading->sectionSize(c))
            heading->resizeSection(c, wanted);
    }
}

// The chosen association's row in bold and highlighted, the one chosen before no longer
// in bold: the highlight, on which the set's tools act, follows every choice.
void FolderList::SetChosen(const QString& diskName) {
    if (diskName == chosen_)
        return;
    const QString before = std::exchange(chosen_, diskName);
    for (const QString& name : {before, chosen_}) {
        if (const int row = folder_.RowOf(name); row >= 0)
            showRow(row, false);
    }
    highlightChosen();
}

void FolderList::highlightChosen() {
    if (const int row = folder_.RowOf(chosen_); row >= 0)
        setCurrentItem(topLevelItem(row));
}

const AssociationEntry* FolderList::EntryOf(const QTreeWidgetItem* item) const {
    const int row = item ? indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) : -1;
    const auto& entries = folder_.Entries();
    return row >= 0 && row < static_cast<int>(entries.size()) ? &entries[std::size_t(row)]
                                                              : nullptr;
}

} // namespace console
