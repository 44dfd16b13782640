// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// zazezovovad-set pocetni: the starter set copied into the working directory.
#pragma once

namespace companion {

// Copies the starter set into the working directory, never over a number already there;
// says on standard output what it copied and what it left, and on standard error what
// failed. Done when nothing failed (numbers left are no failure).
int StarterCommand();

} // namespace companion
