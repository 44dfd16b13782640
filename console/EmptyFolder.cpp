// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the console's list shows in a folder without associations: the starter set offered.
#include "console/EmptyFolder.h"

#include "companion/StarterSet.h"
#include "console/Ask.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace console {

EmptyFolder::EmptyFolder() {
    setObjectName(QStringLiteral("empty folder"));
    auto* layout = new QVBoxLayout(this);
    auto* none = new QLabel(QStringLiteral("Nema asocijacija u ovoj fascikli"));
    none->setAlignment(Qt::AlignCenter);
    layout->addStretch();
    layout->addWidget(none);
    // The button is only added when the starter folder has at least one number. The count in its
    // label, for example "(12)", is taken once here and never updated.
    const std::size_t count = companion::StarterNumbers(companion::StarterFolder()).size();
    if (count > 0) {
        auto* copy =
            new QPushButton(QStringLiteral("&Kopiraj pocetni skup asocijacija (%1)").arg(count));
        copy->setObjectName(QStringLiteral("copy starter set"));
        connect(copy, &QPushButton::clicked, this, [this] { copyStarterSet(); });
        layout->addWidget(copy, 0, Qt::AlignHCenter);
    }
    layout->addStretch();
}

void EmptyFolder::copyStarterSet() {
    const companion::StarterCopy copy = companion::CopyStarterSet(companion::StarterFolder());
    // The copy can fail as a whole (problem) or for single files (failed). Both go into one
    // message: the general problem first, then each failed file on its own line. When nothing went
    // wrong, the text given to Report is empty.
    QString why = QString::fromStdString(copy.problem);
    for (const std::string& failed : copy.failed)
        why += (why.isEmpty() ? QString() : QStringLiteral("\n")) +
               QStringLiteral("Greska pisanja u ") + QString::fromStdString(failed);
    Report(this, why);
}

} // namespace console
