// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's editor of one association: its 21 terms laid out as the board, saved safely.
#include "console/AssociationEditor.h"

#include "board/Cells.h"
#include "companion/Checks.h"
#include "console/AssociationFolder.h"
#include "console/GridPlaces.h"
#include "console/SetOperations.h"
#include "platform/Cp1250Validator.h"
#include "platform/QtBridge.h"
#include "store/AssociationReader.h"
#include "store/AssociationWriter.h"
#include "store/FileAccess.h"
#include "store/RecordNames.h"
#include "store/UserFiles.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <numeric>
#include <unistd.h>

namespace console {

namespace {

// The grid's columns: the final solution in the middle, each column's boxes one out from
// it and their names outermost.
constexpr int middle = 2, boxOut = 1, nameOut = 2;

QString AccessibleName(int record) {
    if (record == FinalCell)
        return QStringLiteral("Konacno resenje");
    if (record >= ClueCellCount)
        return QStringLiteral("Resenje kolone %1").arg(BoxName(record));
    return QStringLiteral("Pojam %1").arg(BoxName(record));
}

} // namespace

QString BoxName(int record) {
    const std::string_view name =
        record == FinalCell ? store::FinalBoxLabel : store::RecordNames[std::size_t(record)];
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

AssociationEditor::AssociationEditor(const AnsiString& number, QWidget* parent)
    : QDialog(parent), number_(number) {
    for (std::size_t k = 0; k < boxes_.size(); ++k) {
        auto* box = new QLineEdit(this);
        const int record = static_cast<int>(k);
        box->setObjectName(QStringLiteral("term:") + BoxName(record));
        box->setPlaceholderText(BoxName(record));
        box->setAccessibleName(AccessibleName(record));
        box->setMaxLength(store::TermLength);
        // Wide enough for a whole term of capitals, as the board shows them.
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(store::TermLength, 'M')) *
                             3 / 4);
        box->setValidator(new Cp1250Validator(box));
        boxes_[k] = box;
    }
    layOut();
    load();
}

// Each box where the board shows its record, its name beside it on the outer side (above
// it for the final solution); the tab goes down a column from clue 1 to its solution,
// column by column, then to the final solution.
void AssociationEditor::layOut() {
    auto* grid = new QGridLayout;
    QWidget* previous = nullptr;
    auto placeBox = [&](int record) {
        QLineEdit* box = Box(record);
        auto* name = new QLabel(BoxName(record), this);
        name->setBuddy(box);
        name->setAlignment(Qt::AlignCenter);
        const store::BoardPlace& place = store::BoardPlaces[std::size_t(record)];
        if (place.side == store::Side::Centre) {
            grid->addWidget(name, GridRow(place), middle);
            grid->addWidget(box, UnderFinalRow, middle);
        } else {
            grid->addWidget(name, GridRow(place), GridColumn(place.side, middle, nameOut));
            grid->addWidget(box, GridRow(place), GridColumn(place.side, middle, boxOut));
        }
        if (previous)
            setTabOrder(previous, box);
        previous = box;
    };
    for (const Column& column : Columns) {
        std::array<int, CluesPerColumn + 1> records{};
        std::iota(records.begin(), records.end() - 1, column.firstClue);
        records.back() = column.columnCell;
        // From the outermost clue in to the solution.
        std::sort(records.begin(), records.end(), [](int a, int b) {
            return store::BoardPlaces[std::size_t(a)].step <
                   store::BoardPlaces[std::size_t(b)].step;
        });
        for (int record : records)
            placeBox(record);
    }
    placeBox(FinalCell);

    problemLabel_ = new QLabel(this);
    problemLabel_->setObjectName(QStringLiteral("problem"));
    problemLabel_->setWordWrap(true);
    problemLabel_->hide();

    auto* buttons = new QDialogButtonBox(this);
    save_ = buttons->addButton(QStringLiteral("Sacuvaj"), QDialogButtonBox::AcceptRole);
    save_->setObjectName(QStringLiteral("save"));
    save_->setDefault(true); // Enter saves, and saving asks first if a box looks unfinished
    QPushButton* close =
        buttons->addButton(QStringLiteral("Zatvori"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("close"));
    connect(save_, &QPushButton::clicked, this, [this] { Save(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(problemLabel_);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

void AssociationEditor::load() {
    const QString number = ToQString(number_);
    opened_ = fileNow();
    new_ = !NumberTaken(number_);
    setWindowTitle(new_ ? QStringLiteral("Asocijacija %1 (nova)").arg(number)
                        : QStringLiteral("Asocijacija %1").arg(number));
    if (new_)
        return;
    const AssociationTerms read = ReadAssociation(FileNameOfNumber(number_));
    if (!read.problem.isEmpty()) {
        // Saving here would replace terms nobody has seen.
        problem_ = QStringLiteral("%1: %2").arg(read.fileName, read.problem);
        problemLabel_->setText(problem_);
        problemLabel_->show();
        save_->setEnabled(false);
        return;
    }
    for (std::size_t k = 0; k < boxes_.size(); ++k)
        boxes_[k]->setText(read.terms[k]);
}

// The boxes whose terms look unfinished so, by the rule zazezovovad-set's check follows.
QStringList AssociationEditor::namesWhere(companion::Unfinished kind) const {
    QStringList names;
    for (int record = 0; record < static_cast<int>(boxes_.size()); ++record)
        if (companion::UnfinishedTerm(FromQString(Box(record)->text()), record) == kind)
            names << BoxName(record);
    return names;
}

// True when the quiz master chooses to save all the same.
// A warning that asks before saving: true when the quiz master goes on, false for "Nazad"
// (the default, and Esc).
bool AssociationEditor::askBeforeSaving(const QString& text, const QString& question,
                                        const QString& goOn, const QString& goOnName) {
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::NoButton, this);
    box.setInformativeText(question);
    QPushButton* proceed = box.addButton(goOn, QMessageBox::AcceptRole);
    proceed->setObjectName(goOnName);
    QPushButton* back = box.addButton(QStringLiteral("Nazad"), QMessageBox::RejectRole);
    back->setObjectName(QStringLiteral("go back"));
    box.setDefaultButton(back);
    box.setEscapeButton(back);
    box.exec();
    return box.clickedButton() == proceed;
}

bool AssociationEditor::confirmOdd(const QStringList& empty, const QStringList& named) {
    QStringList lines;
    if (!empty.isEmpty())
        lines << QStringLiteral("Prazna polja: %1").arg(empty.join(QStringLiteral(", ")));
    if (!named.isEmpty())
        lines << QStringLiteral("Polja u kojima je samo njihovo ime: %1")
                     .arg(named.join(QStringLiteral(", ")));
    return askBeforeSaving(lines.join(QLatin1Char('\n')),
                           QStringLiteral("Sacuvati asocijaciju ovakvu kakva je?"),
                           QStringLiteral("Sacuvaj ipak"), QStringLiteral("save anyway"));
}

// The file's bytes now (an association file is small), or none when no regular file can
// be read there: what is not a file the store's save refuses anyway, and says why.
std::optional<std::string> AssociationEditor::fileNow() const {
    const int fd = store::OpenRegular(store::DiskName(FileNameOfNumber(number_)), O_RDONLY);
    if (fd < 0)
        return std::nullopt;
    std::string bytes;
    const bool read = store::ReadFrom(fd, bytes, 1024 * 1024);
    ::close(fd);
    return read ? std::optional<std::string>(std::move(bytes)) : std::nullopt;
}

// True when the quiz master chooses to replace what another program put there.
bool AssociationEditor::confirmReplace() {
    const QString fileName = ToQString(FileNameOfNumber(number_));
    return askBeforeSaving(
        opened_
            ? QStringLiteral("Datoteku %1 je u medjuvremenu promenio drugi program.").arg(fileName)
            : QStringLiteral("Datoteku %1 je u medjuvremenu napravio drugi program.").arg(fileName),
        QStringLiteral("Zameniti je ovim pojmovima?"), QStringLiteral("Zameni"),
        QStringLiteral("replace"));
}

bool AssociationEditor::Save() {
    if (!problem_.isEmpty())
        return false;
    const QStringList empty = namesWhere(companion::Unfinished::Blank);
    const QStringList named = namesWhere(companion::Unfinished::BoxName);
    if ((!empty.isEmpty() || !named.isEmpty()) && !confirmOdd(empty, named))
        return false;
    // Another program's work is not replaced unseen.
    if (fileNow() != opened_ && !confirmReplace())
        return false;
    AssociationTexts terms;
    for (std::size_t k = 0; k < terms.size(); ++k)
        terms[k] = FromQString(boxes_[k]->text());
    if (const SetResult saved = SaveTerms(number_, terms); !saved) {
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Asocijacija nije sacuvana: %1.").arg(saved.reason));
        return false;
    }
    accept();
    return true;
}

} // namespace console
