// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons beside the console's list that prepare the set: edit, new, duplicate, renumber,
// trash.
#pragma once

#include "console/SetOperations.h"
#include "platform/Text.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace console {

// A column of buttons that act on the association chosen in the console's list (edit,
// duplicate, renumber, to the trash) or on a new number (new). A number to write is asked
// for with the next free one proposed; what goes wrong is told in a message box with the
// reason. The buttons change only files: the list follows the folder by itself.
class SetButtons : public QWidget {
public:
    // chosen: the number of the association chosen in the list, or nothing.
    explicit SetButtons(std::function<std::optional<AnsiString>()> chosen,
                        QWidget* parent = nullptr);

    // Call when the list's choice changes: the buttons that need a chosen association
    // are usable only while there is one.
    void ChosenChanged();

    void EditChosen();
    void New();
    void DuplicateChosen();
    void RenumberChosen();
    void TrashChosen();

private:
    QPushButton* addButton(const QString& name, const QString& text, void (SetButtons::*act)());
    void writeChosenUnder(const QString& title, const QString& label,
                          SetResult (*write)(const AnsiString& from, const AnsiString& to));
    std::optional<AnsiString> askNumber(const QString& title, const QString& label);
    void tell(const QString& title, const QString& text);

    std::function<std::optional<AnsiString>()> chosen_;
    std::vector<QPushButton*> needChosen_;
    QLabel* chosenLabel_ = nullptr; // says which association the buttons act on
};

} // namespace console
