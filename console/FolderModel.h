// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's association list as a table model: each row's text made when a view asks.
#pragma once

#include "console/AssociationList.h"

#include <QAbstractTableModel>
#include <QFont>

#include <optional>
#include <utility>
#include <vector>

namespace console {

// The association files in the list's order, a row each: number, final solution, the
// column solutions A to D and a note; an unreadable file's row says why in its first
// column. The rows' text is made only for the rows a view shows, so a folder of any size
// costs its entries and no more. Changes come as files read before (Put), so that the
// reading can be done in pieces apart from the view's updates.
class FolderModel : public QAbstractTableModel {
public:
    static constexpr int ColumnCount = 7;

    explicit FolderModel(QObject* parent = nullptr);

    const AssociationList& List() const { return list_; }
    // The entry of a row, or none.
    const AssociationEntry* EntryAt(int row) const;
    // Whether a row says why its file cannot be read, in place of its terms.
    bool Unreadable(int row) const;

    // Files read before, each put in its place (or its row taken away when gone); a run
    // of rows that come one after another at the end is added at once. Returns the
    // changes, in order.
    std::vector<AssociationList::Change>
    Put(std::vector<std::pair<QString, std::optional<AssociationEntry>>> read);
    void Clear();

    // Every row's text again, its terms in the script the terms are shown in now.
    void ShowAgain();

    // The chosen association's row is in bold.
    void SetChosen(const QString& diskName);
    const QString& Chosen() const { return chosen_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QString text(const AssociationEntry& entry, int column) const;
    void rowChanged(int row);
    void addRun(std::vector<AssociationEntry>& run);

    AssociationList list_;
    QString chosen_; // the chosen association's name on disk
    QFont font_, boldFont_;
};

} // namespace console
