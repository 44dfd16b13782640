// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's list of the working directory's associations, kept live as the folder changes.
#pragma once

#include "console/AssociationList.h"

#include <QSet>
#include <QTimer>
#include <QTreeWidget>

#include <deque>
#include <functional>
#include <memory>

namespace console {

class EmptyFolder;
class FolderWatch;

// Every association file of the working directory with its final solution and column
// solutions, or why it cannot be opened; the chosen association's row in bold. The
// folder is read only once Follow is called, a few files at a time after that, and each
// change in the folder is read from that one file. A folder read whole that holds no
// association file shows the starter set's offer in the list's place (EmptyFolder).
class FolderList : public QTreeWidget {
public:
    // chosenChanged: the chosen association's file changed on disk.
    explicit FolderList(std::function<void()> chosenChanged);
    ~FolderList() override;

    // Reads the folder, and follows it from now on; once.
    void Follow();
    bool Following() const { return watch_ != nullptr; }
    // Reads and follows the working directory anew, after it changed; the list is emptied
    // first, so no row of the folder before stays.
    void FollowAgain();

    // The chosen association's file, by its name on disk, in bold and highlighted.
    void SetChosen(const QString& diskName);

    const std::vector<AssociationEntry>& Entries() const { return folder_.Entries(); }
    // The entry of a row of the list, or none.
    const AssociationEntry* EntryOf(const QTreeWidgetItem* item) const;

private:
    void rereadFolder();
    void fileChanged(const QString& name);
    void readSomePending();
    void showChange(const QString& name, AssociationList::Change change);
    void showRow(int row, bool added);
    void widenColumnsFor(const QTreeWidgetItem* item);
    void highlightChosen();
    void showEmptiness();

    std::function<void()> chosenChanged_;
    QString chosen_; // the chosen association's name on disk
    AssociationList folder_;
    std::unique_ptr<FolderWatch> watch_;
    // Files to read into the list, each once, in the order their changes came.
    QSet<QString> pending_;
    std::deque<QString> pendingOrder_;
    QTimer readPending_;
    EmptyFolder* empty_ = nullptr; // made when a folder is first found empty
};

} // namespace console
