// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The evening's journal: every game that ends, one line each, kept through a crash.
#pragma once

#include "watch/GameRecord.h"

#include <QString>

#include <vector>

namespace console {

using watch::GameRecord;

// A text file of JSON lines (UTF-8), one line a game that ended, and a line for each
// new evening; old evenings stay in it. Each line is added with one write and flushed
// to disk before Append returns, so a crash or kill loses nothing that was appended; a
// line cut short by a crash in the middle of a write is skipped on reading (one that
// lacks only its end counts), and the next line starts on a line of its own. A line the
// journal cannot take (a full disk) is kept, in order, and written before the next one
// or by WriteKept. A correction names the game it corrects, so that two programs on one
// journal still count each game once. Only a regular file is opened, never waiting for
// it. Nothing is read or written before a call needs it.
class Journal {
public:
    // "dnevnik.jsonl" in the user's data folder: $XDG_DATA_HOME/zazezovovad, by default
    // (and when that is not an absolute path) ~/.local/share/zazezovovad.
    static QString DefaultPath();

    explicit Journal(QString path);

    // Adds the game at the end; a correction replaces the game it names (an award after
    // its end). Returns why not, empty on success; a game not written is kept.
    QString Append(const GameRecord& game);

    // Begins a new evening after the games appended so far; the last carriedGames
    // of them (games of this run played before the quiz master chose) move to it.
    // Returns why not, empty on success.
    QString StartNewEvening(int carriedGames = 0);

    // Writes the lines kept since the journal could not take them: why not, empty once
    // they are all in the file.
    QString WriteKept();
    // The lines waiting to be written.
    int KeptLines() const { return static_cast<int>(kept_.size()); }

    // The games of the evening begun last, in the order they ended, corrections applied,
    // the games kept but not yet written included. The file is read from its end back to
    // the line of that evening, so that the cost follows this evening, not the ones
    // before it.
    std::vector<GameRecord> CurrentEvening() const;

    // The games that this object appended (or keeps to append), corrections not counted
    // again.
    int GamesAppended() const { return gamesAppended_; }

    const QString& Path() const { return path_; }

private:
    QString writeLines(const QByteArray& lines);

    QString path_;
    QString runId_; // this program's games are named by it and their start
    std::vector<QByteArray> kept_;
    int gamesAppended_ = 0;
};

} // namespace console
