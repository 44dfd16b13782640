// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the console's list shows in a folder without associations: the starter set offered.
#pragma once

#include <QWidget>

namespace console {

// "Nema asocijacija u ovoj fascikli" and a button that copies the starter set into the
// working directory, as zazezovovad-set pocetni does; the list then fills itself as the
// files come. Where the game has no starter set the button is not there.
class EmptyFolder : public QWidget {
public:
    EmptyFolder();

private:
    void copyStarterSet();
};

} // namespace console
