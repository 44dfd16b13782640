// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Moves typed as two keys, in the console or on the remote: a clue by name, an award by team.
#pragma once

#include <QChar>
#include <QString>

struct TeamSquare;

namespace room {

// Two keys make a move. A column letter and a clue number open that clue ("A1", "C4");
// a team letter, P for the blue team ("plavi") or C for the red one ("crveni"), then a
// column letter or K for the final solution ("konacno") award it ("PA", "CK"). A key
// that makes no move with the one before starts a new move.
class TypedMove {
public:
    struct Move {
        int clue = -1;                      // an index into the board's cells, or -1
        const TeamSquare* square = nullptr; // the square whose award this is, or none
        bool Made() const { return clue >= 0 || square; }
    };

    // Takes one key's text; a move once two keys make one.
    Move Type(QChar key);
    // What has been typed of the next move.
    QString Pending() const { return first_.isNull() ? QString() : QString(first_); }

private:
    QChar first_;
};

} // namespace room
