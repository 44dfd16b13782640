// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's association list as a table model: each row's text made when a view asks.
#include "console/FolderModel.h"

#include "board/Cells.h"
#include "console/ConsoleFonts.h"
#include "platform/QtBridge.h"

#include <QColor>

namespace console {

namespace {

// The seven headings in the order text() fills the columns: number, final solution, the four
// columns A to D, then the note; headerData hands them out by section.
const QString folderHeadings[FolderModel::ColumnCount] = {
    QStringLiteral("Broj"),    QStringLiteral("Konacno resenje"),
    QStringLiteral("A"),       QStringLiteral("B"),
    QStringLiteral("C"),       QStringLiteral("D"),
    QStringLiteral("Napomena")};

} // namespace

// Both fonts are made once here, and data() returns one or the other for every font request.
FolderModel::FolderModel(QObject* parent)
    : QAbstractTableModel(parent), font_(PixelFont(ListPixels)),
      boldFont_(PixelFont(ListPixels, true)) {}

// Any row outside the list, such as the -1 of a view with no current index, gives null.
const AssociationEntry* FolderModel::EntryAt(int row) const {
    const auto& entries = list_.Entries();
    return row >= 0 && row < static_cast<int>(entries.size()) ? &entries[std::size_t(row)]
                                                              : nullptr;
}

bool FolderModel::Unreadable(int row) const {
    const AssociationEntry* entry = EntryAt(row);
    return entry && !entry->content.problem.isEmpty();
}

// Returns one change for each file read, in the order read, so a caller can pair each change with
// the file at the same place. New rows that fall one after another at the end of the list are
// gathered and told to the views as one insertion, not one each.
std::vector<AssociationList::Change>
FolderModel::Put(std::vector<std::pair<QString, std::optional<AssociationEntry>>> read) {
    std::vector<AssociationList::Change> changes;
    std::vector<AssociationEntry> run; // new rows right after the last one, not yet added
    for (auto& [name, entry] : read) {
        AssociationList::Change change = list_.Preview(name, entry.has_value());
        // Preview checks against list_ only, so a row equal to rowCount() means after every row
        // already added; the entry must also come after the last one gathered.
        if (change.kind == AssociationList::Change::Added && change.row == rowCount() &&
            (run.empty() || ListedBefore(run.back(), *entry))) {
            // The row is given as it will be once the gathered run is added: with 5 rows and two
            // already gathered, this one is row 7.
            changes.push_back({change.kind, rowCount() + static_cast<int>(run.size())});
            run.push_back(std::move(*entry));
            continue;
        }
        if (!run.empty()) {
            addRun(run);
            // Adding the run shifts the rows, so the row this file takes is asked for again.
            change = list_.Preview(name, entry.has_value());
        }
        switch (change.kind) {
        case AssociationList::Change::None:
            break;
        case AssociationList::Change::Added:
            beginInsertRows({}, change.row, change.row);
            list_.Put(name, std::move(entry));
            endInsertRows();
            break;
        case AssociationList::Change::Removed:
            beginRemoveRows({}, change.row, change.row);
            list_.Put(name, std::nullopt);
            endRemoveRows();
            break;
        case AssociationList::Change::Changed:
            list_.Put(name, std::move(entry));
            rowChanged(change.row);
            break;
        }
        changes.push_back(change);
    }
    // New rows still gathered after the last file are added here.
    addRun(run);
    return changes;
}

// The run of new last rows, told to the views as one insertion.
void FolderModel::addRun(std::vector<AssociationEntry>& run) {
    if (run.empty())
        return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(run.size()) - 1);
    for (AssociationEntry& entry : run) {
        // The name is copied first, so it is not read from an entry that is being moved away.
        const QString name = entry.diskName;
        list_.Put(name, std::move(entry));
    }
    endInsertRows();
    run.clear();
}

void FolderModel::Clear() {
    beginResetModel();
    list_.Clear();
    endResetModel();
}

void FolderModel::SetChosen(const QString& diskName) {
    if (diskName == chosen_)
        return;
    // Both the row chosen before and the new one are repainted, so the bold moves; a name not in
    // the list gives row -1, which rowChanged skips.
    const QString before = std::exchange(chosen_, diskName);
    for (const QString& name : {before, chosen_})
        rowChanged(list_.RowOf(name));
}

void FolderModel::rowChanged(int row) {
    // The whole row is repainted, since the font and the text can change in any of its columns.
    if (row >= 0)
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

int FolderModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(list_.Entries().size());
}

int FolderModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString FolderModel::text(const AssociationEntry& entry, int column) const {
    const QString number = entry.number.isEmpty() ? QStringLiteral("(bez broja)") : entry.number;
    if (!entry.content.problem.isEmpty()) {
        // The reason takes the whole row, next to the number.
        return column == 0
                   ? number + QStringLiteral("    ne moze se procitati: ") + entry.content.problem
                   : QString();
    }
    switch (column) {
    case 0:
        return number;
    case 1:
        return ShownTermText(entry.content.terms[FinalCell]);
    case 6:
        return entry.note;
    default:
        // Columns 2 to 5 map to the four columns A to D, which is Columns[0] to Columns[3].
        return ShownTermText(entry.content.terms[Columns[column - 2].columnCell]);
    }
}

QVariant FolderModel::data(const QModelIndex& index, int role) const {
    const AssociationEntry* entry = index.isValid() ? EntryAt(index.row()) : nullptr;
    if (!entry)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return text(*entry, index.column());
    case Qt::ToolTipRole:
        // A term cut short in its column is there whole in its tooltip.
        return index.column() > 0 && entry->content.problem.isEmpty()
                   ? QVariant(text(*entry, index.column()))
                   : QVariant();
    case Qt::FontRole:
        // Every cell of the chosen association's row is in bold.
        return entry->diskName == chosen_ ? boldFont_ : font_;
    case Qt::ForegroundRole:
        // An unreadable file's row is in dark red; an empty value leaves the view's own colour.
        return entry->content.problem.isEmpty() ? QVariant() : QVariant(QColor(160, 0, 0));
    default:
        return {};
    }
}

void FolderModel::ShowAgain() {
    // With no rows there is no valid range to report, so nothing is sent.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

QVariant FolderModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < ColumnCount)
        return folderHeadings[section];
    return {};
}

} // namespace console
