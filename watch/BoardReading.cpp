// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board read now: every cell's term and colours, the phase, the time.
#include "watch/BoardReading.h"

#include "board/Cells.h"
#include "board/GameState.h"
#include "platform/QtBridge.h"
#include "platform/TermScript.h"
#include "store/AssociationReader.h"

#include <QPalette>

namespace watch {

namespace {

// Maps a cell's background to its Look. The three fixed board colours are checked first; any other
// colour goes to TeamOf, and a colour that belongs to neither team becomes Other.
Look lookOf(TColor background) {
    switch (background) {
    case clSilver:
        return Look::Unopened;
    case clBtnFace:
        return Look::Opened;
    case clYellow:
        return Look::Revealed;
    default:
        break;
    }
    const Team team = TeamOf(background);
    return team == Team::Blue ? Look::Blue : team == Team::Red ? Look::Red : Look::Other;
}

// The order of the checks matters. A running timer wins, so the board reads as Running even if the
// final cell is already won. Only once the timer stops does the final cell choose between
// WonByFinal, TimeUp (yellow) and WaitingForStart.
Phase phaseOfBoard() {
    if (Form1->Timer1->Enabled())
        return Phase::Running;
    const TPanel* final = BoardCells[FinalCell].Cell();
    if (IsWon(final))
        return Phase::WonByFinal;
    return final->Color() == clYellow ? Phase::TimeUp : Phase::WaitingForStart;
}

// Why START cannot open the file, in the console's words.
QString problemText(store::OpenProblem problem) {
    switch (problem) {
    case store::OpenProblem::None:
        break;
    case store::OpenProblem::Missing:
        return QStringLiteral("nema te datoteke");
    case store::OpenProblem::NotRegularFile:
        return QStringLiteral("nije obicna datoteka");
    case store::OpenProblem::NotReadable:
        return QStringLiteral("nije dozvoljeno citanje");
    case store::OpenProblem::ReadOnly:
        // The board opens the file for reading and writing, so a file that nobody may
        // write stays shut to it, whoever runs the program.
        return QStringLiteral("samo za citanje: START je ne moze otvoriti");
    case store::OpenProblem::RefusedName:
    case store::OpenProblem::ReadFailed:
        return QStringLiteral("START je ne moze otvoriti");
    }
    // None breaks out of the switch to here, and its empty text is what marks an association as
    // read.
    return {};
}

} // namespace

BoardSnapshot ReadBoard(const AssociationTerms& chosen) {
    BoardSnapshot state;
    // Built once and passed to every ToQColor call in the loop below.
    const QPalette palette;
    state.locked = !Form1->Panel1->Enabled();
    for (std::size_t i = 0; i < BoardCells.size(); ++i) {
        const BoardCell& board = BoardCells[i];
        const TPanel* cell = board.Cell();
        CellState& shown = state.cells[i];
        shown.tag = QString::fromLatin1(board.placeholder);
        shown.shown = ToQString(cell->ShownCaption());
        shown.background = ToQColor(cell->Color(), palette);
        shown.text = ToQColor(cell->Font()->Color(), palette);
        // Silver is also the colour lookOf turns into Unopened, so for every cell unopened is true
        // exactly when look is Unopened.
        shown.unopened = cell->Color() == clSilver;
        shown.look = lookOf(cell->Color());
        shown.enabled = cell->Enabled();
        // An opened cell's caption already is its term. An unopened cell on a locked board takes
        // the chosen file's term at the same index. Any other unopened cell takes the caption of
        // its store.
        if (!shown.unopened)
            shown.term = ToQString(cell->Caption());
        else if (state.locked)
            shown.term = chosen.terms[i];
        else
            shown.term = ToQString(board.Store()->Caption());
    }
    // Each column's winner is read from its column cell's colour, in the same way the final winner
    // is read from FinalCell.
    for (std::size_t c = 0; c < Columns.size(); ++c)
        state.columnWinners[c] = TeamOf(BoardCells[Columns[c].columnCell].Cell()->Color());
    state.finalWinner = TeamOf(BoardCells[FinalCell].Cell()->Color());
    for (std::size_t s = 0; s < TeamSquares.size(); ++s)
        state.squaresEnabled[s] = TeamSquares[s].Panel()->Enabled();
    state.phase = phaseOfBoard();
    state.startEnabled = Form1->SpeedButton1->Enabled();
    state.timeLeft = TimeLeft;
    state.duration = GameDuration;
    state.chosenFile = ToQString(Form1->Edit1->Text());
    // Only records the script in use; terms stay Latin, and TermAsShown converts them on demand.
    state.cyrillic = ShownTermScript() == TermScript::Cyrillic;
    return state;
}

AssociationTerms ReadAssociationFile(const AnsiString& fileName, std::int64_t* size) {
    AssociationTerms read;
    read.fileName = ToQString(fileName);
    const store::OpenResult file = store::AssociationReader::Open(fileName);
    // The size is written before the open result is checked, so the caller receives it even when
    // opening fails.
    if (size)
        *size = file.size;
    // On failure every term stays empty and only problem is set.
    if (!file) {
        read.problem = problemText(file.problem);
        return read;
    }
    // One zeroed buffer is reused for all 21 records, which are read in cell order, one per
    // element of terms.
    store::RecordBuffer buffer{};
    for (QString& term : read.terms) {
        file->ReadRecord(buffer);
        term = ToQString(store::TermOf(buffer));
    }
    return read;
}

} // namespace watch
