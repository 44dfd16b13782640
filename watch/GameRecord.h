// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record of one game that ended, as the evening's journal and its exports keep it.
#pragma once

#include "store/BoardLayout.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <string_view>

namespace watch {

// A game that ended by the time-out or by the final solution, with what the board
// showed then (or after, when an award came after the end).
struct GameRecord {
    QString number;        // the association's number as the quiz master chose it
    QString finalSolution; // the final solution's term
    QDateTime start;       // START; it also tells one game from another
    QDateTime end;
    int secondsPlayed = 0;         // by the countdown
    std::array<Team, 4> columns{}; // who won columns A to D
    Team finalWinner = Team::None; // nobody after a time-out with the final unwon
    bool correction = false;       // replaces the record of the same game made before
    bool operator==(const GameRecord&) const = default;
};

// A team as the journal and the exports name it; nobody is the empty text.
inline QString TeamWord(Team team) {
    const std::string_view word = store::LookOf(team).word;
    return QString::fromLatin1(word.data(), qsizetype(word.size()));
}

inline Team TeamOfWord(const QString& word) {
    for (Team team : store::PlayingTeams) {
        if (word == TeamWord(team))
            return team;
    }
    return Team::None;
}

} // namespace watch
