// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's editor of one association: its 21 terms laid out as the board, saved safely.
#pragma once

#include "platform/Text.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace companion {
enum class Unfinished;
}

namespace console {

// A modal editor of the association of one number, titled "Asocijacija N". Its 21 boxes
// stand where the board's cells do, each named by a label and by its grey hint ("A1",
// "A", "Konacno"); they take at most 20 characters that Windows-1250 can hold. It opens
// with the file's terms, or with empty boxes when no file has the number; a file that is
// there but cannot be read is named with the reason and cannot be saved over from here.
// Saving asks first when a box is empty or holds just its own name, writes through the
// store's safe save as the game's editor would, and on success closes the dialog
// (accepted); a failure is told and leaves the file and the boxes as they were. A file
// that another program made or changed since the editor opened is not replaced without
// asking.
class AssociationEditor : public QDialog {
public:
    explicit AssociationEditor(const AnsiString& number, QWidget* parent = nullptr);

    // The box of record k (0 to 20, in the file's order "A1" ... "R").
    QLineEdit* Box(int record) const { return boxes_[static_cast<std::size_t>(record)]; }
    // Why the number's file cannot be shown; empty when it was read or is new.
    const QString& Problem() const { return problem_; }
    bool IsNew() const { return new_; }

    // What "Sacuvaj" does; true once the terms are saved.
    bool Save();

private:
    void layOut();
    void load();
    QStringList namesWhere(companion::Unfinished kind) const;
    bool askBeforeSaving(const QString& text, const QString& question, const QString& goOn,
                         const QString& goOnName);
    bool confirmOdd(const QStringList& empty, const QStringList& named);
    bool confirmReplace();

    std::optional<std::string> fileNow() const;

    AnsiString number_;
    QString problem_;
    bool new_ = false;
    std::optional<std::string> opened_; // the file when the editor opened
    std::array<QLineEdit*, 21> boxes_{};
    QLabel* problemLabel_ = nullptr;
    QPushButton* save_ = nullptr;
};

// The name a box of the editor shows for record k: "A1" ... "D", and "Konacno" for the
// final solution, which the file's own names call "R".
QString BoxName(int record);

} // namespace console
