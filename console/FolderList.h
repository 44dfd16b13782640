// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's list of the working directory's associations, kept live as the folder changes.
#pragma once

#include "console/FolderModel.h"

#include <QSet>
#include <QTableView>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

namespace console {

class EmptyFolder;
class FolderWatch;

// Every association file of the working directory with its final solution and column
// solutions, or why it cannot be opened; the chosen association's row in bold. The
// folder is read only once Follow is called, in pieces of a few milliseconds after that
// (in the list's order, so that rows come at its end), and each change in the folder is
// read from that one file. The view asks only for the rows it shows. A folder read whole
// that holds no association file shows the starter set's offer in the list's place
// (EmptyFolder).
class FolderList : public QTableView {
public:
    // chosenChanged: the chosen association's file changed on disk.
    explicit FolderList(std::function<void()> chosenChanged);
    ~FolderList() override;

    // Reads the folder, and follows it from now on; once.
    void Follow();
    bool Following() const { return watch_ != nullptr; }
    // Whether files are still waiting to be read into the list.
    bool Reading() const { return !pendingOrder_.empty(); }
    // Reads and follows the working directory anew, after it changed; the list is emptied
    // first, so no row of the folder before stays.
    void FollowAgain();

    // The chosen association's file, by its name on disk, in bold and highlighted.
    void SetChosen(const QString& diskName);

    // Shows every row again, its terms in the script the terms are shown in now.
    void ShowAgain();

    const std::vector<AssociationEntry>& Entries() const { return model_.List().Entries(); }
    // The entry of a row of the list, or none.
    const AssociationEntry* EntryAt(int row) const { return model_.EntryAt(row); }
    // The highlighted row's entry, or none.
    const AssociationEntry* CurrentEntry() const { return EntryAt(currentIndex().row()); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void rereadFolder();
    void fileChanged(const QString& name);
    void readSomePending();
    void showChanges(const std::vector<AssociationList::Change>& changes);
    void widenColumnsFor(int row);
    void highlightChosen();
    void showEmptiness();

    std::function<void()> chosenChanged_;
    FolderModel model_;
    std::unique_ptr<FolderWatch> watch_;
    // Files to read into the list, each once, in the order their changes came.
    QSet<QString> pending_;
    std::deque<QString> pendingOrder_;
    QTimer readPending_;
    EmptyFolder* empty_ = nullptr; // made when a folder is first found empty
};

} // namespace console
