// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board's two faces as the pages read them: JSON text for the audience and for the remote.
#include "room/FaceJson.h"

#include "board/Cells.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace room {

namespace {

// Each phase gets the name the pages read. WaitingForStart leaves the switch, so it and any value
// outside the listed cases get "ceka".
QString phaseName(watch::Phase phase) {
    switch (phase) {
    case watch::Phase::Running:
        return QStringLiteral("traje");
    case watch::Phase::TimeUp:
        return QStringLiteral("isteklo");
    case watch::Phase::WonByFinal:
        return QStringLiteral("konacno");
    case watch::Phase::WaitingForStart:
        break;
    }
    return QStringLiteral("ceka");
}

// As with phases, Other and any unlisted value fall through to "drugo".
QString lookName(watch::Look look) {
    switch (look) {
    case watch::Look::Unopened:
        return QStringLiteral("zatvoreno");
    case watch::Look::Opened:
        return QStringLiteral("otvoreno");
    case watch::Look::Blue:
        return QStringLiteral("plavo");
    case watch::Look::Red:
        return QStringLiteral("crveno");
    case watch::Look::Revealed:
        return QStringLiteral("otkriveno");
    case watch::Look::Other:
        break;
    }
    return QStringLiteral("drugo");
}

// Colours go out as the text their name() gives, beside the cell's text and its look's name.
QJsonObject cellJson(const watch::AudienceCell& cell) {
    return {{"tekst", cell.text},
            {"pozadina", cell.background.name()},
            {"boja", cell.textColour.name()},
            {"izgled", lookName(cell.look)}};
}

// Cells are appended in face.cells order, so position i of "celije" is cell i of the face.
// RemoteJson relies on this when it indexes board.cells by the same i.
QJsonObject audienceObject(const watch::AudienceFace& face) {
    QJsonArray cells;
    for (const watch::AudienceCell& cell : face.cells)
        cells.append(cellJson(cell));
    return {{"vrsta", "publika"},
            {"celije", cells},
            {"faza", phaseName(face.phase)},
            {"vreme", face.timeLeft},
            {"trajanje", face.duration}};
}

} // namespace

QByteArray AudienceJson(const watch::AudienceFace& face) {
    // Compact output has no line breaks or indentation, so each face is one line of text.
    return QJsonDocument(audienceObject(face)).toJson(QJsonDocument::Compact);
}

QByteArray RemoteJson(const watch::BoardSnapshot& board, const QStringList& numbers) {
    // Starting from the audience face of the same board keeps the shared fields identical. Only
    // "vrsta" is then overwritten to mark the remote.
    QJsonObject remote = audienceObject(watch::AudienceFaceOf(board));
    remote["vrsta"] = "voditelj";
    // The array is copied out, each cell object is edited as a copy and put back, and the array is
    // stored again at 269. Nested JSON values cannot be changed in place through the outer object.
    QJsonArray cells = remote["celije"].toArray();
    for (qsizetype i = 0; i < cells.size(); ++i) {
        QJsonObject cell = cells[i].toObject();
        cell["pojam"] = watch::TermAsShown(board, board.cells[std::size_t(i)].term);
        cell["oznaka"] = board.cells[std::size_t(i)].tag;
        cell["aktivno"] = board.cells[std::size_t(i)].enabled;
        cells[i] = cell;
    }
    remote["celije"] = cells;
    // Each square by the move that clicks it: "PA" the blue team's A, "CK" the red final.
    QJsonObject squares;
    // The key is P or C for the team, then K for FinalSolution or the award's column letter. Its
    // value is squaresEnabled at the same index as TeamSquares.
    for (std::size_t i = 0; i < TeamSquares.size(); ++i) {
        const TeamSquare& square = TeamSquares[i];
        const QChar award = square.award == FinalSolution
                                ? QChar('K')
                                : QChar(ColumnLetters[std::size_t(square.award)]);
        squares[QString(square.team == Team::Blue ? 'P' : 'C') + award] = board.squaresEnabled[i];
    }
    remote["kvadrati"] = squares;
    remote["start"] = board.startEnabled;
    remote["zakljucano"] = board.locked;
    remote["izabrano"] = board.chosenFile;
    // Association numbers keep the order the caller gives them in.
    remote["asocijacije"] = QJsonArray::fromStringList(numbers);
    return QJsonDocument(remote).toJson(QJsonDocument::Compact);
}

} // namespace room
