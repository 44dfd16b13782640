// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The remote's moves played on the board through its own controls, as the console's typed moves
// are.
#include "room/RemotePlay.h"

#include "board/Cells.h"
#include "board/Unit1.h"
#include "companion/FolderListing.h"
#include "platform/QtBridge.h"
#include "room/TypedMove.h"

#include <QApplication>
#include <QJsonDocument>

#include <algorithm>

namespace room {

namespace {

// The move is attached only when given, so a question echoes the remote's own message. The remote
// can then send it back with "prekini" set.
QByteArray answer(const QString& kind, const QString& text, const QJsonObject& move = {}) {
    QJsonObject reply{{"vrsta", kind}, {"tekst", text}};
    if (!move.isEmpty())
        reply["potez"] = move;
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

// A fresh TypedMove is fed every character and only the last key's result counts, so no state
// carries over between messages. A clue index of 0 or more clicks that cell; otherwise a square is
// clicked if one was found; otherwise nothing happens.
void playTyped(const QString& text) {
    TypedMove typed;
    TypedMove::Move move;
    for (QChar key : text)
        move = typed.Type(key);
    if (move.clue >= 0)
        BoardCells[std::size_t(move.clue)].Cell()->Click();
    else if (move.square)
        move.square->Panel()->Click();
}

} // namespace

QByteArray PlayRemoteMessage(const QJsonObject& message, const watch::BoardSnapshot& board) {
    if (QApplication::activeModalWidget())
        return answer("greska", "Na racunaru je otvoren prozor; zatvorite ga pa ponovite.");
    // The key's presence, not its value, counts: {"start":false} still asks during a running game.
    const bool breaksOff = message.contains("start") || message.contains("izaberi");
    if (breaksOff && board.phase == watch::Phase::Running && !message["prekini"].toBool())
        return answer("pitanje", "Igra traje. Prekinuti je?", message);
    // Only a two-character move is played. Because this branch is checked first, a message with
    // both "potez" and "start" plays the move alone.
    if (const QString move = message["potez"].toString(); move.size() == 2) {
        playTyped(move);
    } else if (message["start"].toBool()) {
        // A START that is not enabled is ignored without an error, and the reply is still empty.
        if (board.startEnabled)
            Form1->SpeedButton1->Click();
    } else if (const QString number = message["izaberi"].toString();
               !number.isEmpty() && number.size() <= 20 && FitsCp1250(number)) {
        ChooseAssociation(FromQString(number));
    } else {
        return answer("greska", "Nepoznat potez.");
    }
    return {};
}

// Names are sorted with ListedBefore so the numbers follow the list's order. Names with no number
// are skipped.
QStringList AssociationNumbers() {
    std::vector<std::string> names = companion::ListedNames();
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return companion::ListedBefore(a, b);
    });
    QStringList numbers;
    for (const std::string& name : names)
        if (const auto number = companion::NumberOfName(name))
            numbers << QString::fromStdString(*number);
    return numbers;
}

} // namespace room
