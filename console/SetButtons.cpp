// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons beside the console's list that prepare the set: edit, new, duplicate, renumber,
// trash.
#include "console/SetButtons.h"

#include "console/AssociationEditor.h"
#include "console/SetOperations.h"
#include "platform/QtBridge.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace console {

// chosen_ is asked anew at every action rather than cached, so each button acts on the list's
// current choice.
SetButtons::SetButtons(std::function<std::optional<AnsiString>()> chosen, QWidget* parent)
    : QWidget(parent), chosen_(std::move(chosen)) {
    // The layout installs itself on this widget, which is what layout() returns below.
    new QHBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    chosenLabel_ = new QLabel(this);
    chosenLabel_->setObjectName(QStringLiteral("set:chosen"));
    layout()->addWidget(chosenLabel_);
    QPushButton* edit =
        addButton(QStringLiteral("set:edit"), QStringLiteral("&Uredi"), &SetButtons::EditChosen);
    addButton(QStringLiteral("set:new"), QStringLiteral("&Nova"), &SetButtons::New);
    // Only the buttons that act on a chosen association go into needChosen_. "Nova" stays usable
    // because it asks for its own number.
    needChosen_ = {edit,
                   addButton(QStringLiteral("set:duplicate"), QStringLiteral("&Dupliraj"),
                             &SetButtons::DuplicateChosen),
                   addButton(QStringLiteral("set:renumber"), QStringLiteral("&Prenumerisi"),
                             &SetButtons::RenumberChosen),
                   addButton(QStringLiteral("set:trash"), QStringLiteral("U &smece"),
                             &SetButtons::TrashChosen)};
    // This sets the label and the buttons' enabled state for the choice at construction time.
    ChosenChanged();
}

QPushButton* SetButtons::addButton(const QString& name, const QString& text,
                                   void (SetButtons::*act)()) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    // The member-function pointer is connected directly, so each button calls its action on this
    // widget.
    connect(button, &QPushButton::clicked, this, act);
    layout()->addWidget(button);
    return button;
}

void SetButtons::ChosenChanged() {
    const auto number = chosen_();
    // With no choice, the label shows only "Asocijacija:" without a number.
    const bool any = number.has_value();
    chosenLabel_->setText(any ? QStringLiteral("Asocijacija %1:").arg(ToQString(*number))
                              : QStringLiteral("Asocijacija:"));
    for (QPushButton* button : needChosen_)
        button->setEnabled(any);
}

void SetButtons::EditChosen() {
    // If the choice is gone by the time of the click, nothing happens. The editor runs modally and
    // is destroyed when exec returns.
    if (const auto number = chosen_()) {
        AssociationEditor editor(*number, this);
        editor.exec();
    }
}

void SetButtons::New() {
    const QString title = QStringLiteral("Nova asocijacija");
    const auto number = askNumber(title, QStringLiteral("Broj nove asocijacije:"));
    // A cancel or a refused number has already been told in askNumber (or needs no telling), so
    // this just returns.
    if (!number)
        return;
    // A new association never replaces one: that one is edited with "Uredi".
    if (NumberTaken(*number)) {
        tell(title, QStringLiteral("Asocijacija %1 vec postoji.").arg(ToQString(*number)));
        return;
    }
    AssociationEditor editor(*number, this);
    editor.exec();
}

void SetButtons::DuplicateChosen() {
    writeChosenUnder(QStringLiteral("Dupliraj asocijaciju %1"), QStringLiteral("Broj kopije:"),
                     Duplicate);
}

void SetButtons::RenumberChosen() {
    writeChosenUnder(QStringLiteral("Prenumerisi asocijaciju %1"), QStringLiteral("Novi broj:"),
                     Renumber);
}

// Asks for the number to write the chosen association under, then does it.
void SetButtons::writeChosenUnder(const QString& title, const QString& label,
                                  SetResult (*write)(const AnsiString& from,
                                                     const AnsiString& to)) {
    // Nothing chosen means nothing to write, and no dialog is shown.
    const auto from = chosen_();
    if (!from)
        return;
    // The title's %1 becomes the source number, e.g. "Dupliraj asocijaciju 7".
    const QString titled = title.arg(ToQString(*from));
    const auto to = askNumber(titled, label);
    if (!to)
        return;
    // write is Duplicate or Renumber. Only a failure is reported, with the reason the operation
    // gave.
    if (const SetResult done = write(*from, *to); !done)
        tell(titled, QStringLiteral("Nije uspelo: %1.").arg(done.reason));
}

void SetButtons::TrashChosen() {
    const auto number = chosen_();
    if (!number)
        return;
    const QString title = QStringLiteral("U smece");
    // The box has no standard buttons, so that its own "Da" and "Ne" can be added below.
    QMessageBox ask(QMessageBox::Question, title,
                    QStringLiteral("Premestiti asocijaciju %1 u smece?").arg(ToQString(*number)),
                    QMessageBox::NoButton, this);
    ask.setInformativeText(QStringLiteral("Iz smeca se moze vratiti."));
    QPushButton* yes = ask.addButton(QStringLiteral("Da"), QMessageBox::YesRole);
    // "Ne" is the default, so Enter does not trash the association.
    ask.setDefaultButton(ask.addButton(QStringLiteral("Ne"), QMessageBox::NoRole));
    ask.exec();
    // Any ending other than "Da" cancels, including "Ne" and closing the box.
    if (ask.clickedButton() != yes)
        return;
    if (const SetResult done = MoveToTrash(*number); !done)
        tell(title, QStringLiteral("Nije uspelo: %1.").arg(done.reason));
}

// The number typed, the next free one proposed; nothing when the quiz master cancels or
// types one that cannot name a file, which is told.
std::optional<AnsiString> SetButtons::askNumber(const QString& title, const QString& label) {
    bool ok = false;
    // The next free number is proposed as the starting text. ok stays false when the dialog is
    // cancelled.
    const QString typed = QInputDialog::getText(this, title, label, QLineEdit::Normal,
                                                ToQString(NextFreeNumber()), &ok);
    if (!ok)
        return std::nullopt;
    // The text is checked against Windows-1250 before FromQString converts it, so an unfit
    // character is reported rather than converted.
    if (!FitsCp1250(typed)) {
        tell(title,
             QStringLiteral("Broj \"%1\" ima znak koji ime datoteke ne moze imati.").arg(typed));
        return std::nullopt;
    }
    const AnsiString number = FromQString(typed);
    // CheckNumber refuses an empty number, a slash, a backslash or a zero byte. For example, "a/b"
    // is told and yields nothing.
    if (const SetResult checked = CheckNumber(number); !checked) {
        tell(title, QStringLiteral("Nije uspelo: %1.").arg(checked.reason));
        return std::nullopt;
    }
    return number;
}

void SetButtons::tell(const QString& title, const QString& text) {
    // The warning is modal and parented to these buttons.
    QMessageBox::warning(this, title, text);
}

} // namespace console
