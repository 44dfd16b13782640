// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board read now: every cell's term and colours, the phase, the time.
#pragma once

#include "platform/Text.h"
#include "watch/BoardSnapshot.h"

#include <cstdint>

namespace watch {

// Reads the board now. While the board is locked its unopened cells hold the terms of
// the chosen association (START loads that file next); otherwise the terms that the
// board loaded.
BoardSnapshot ReadBoard(const AssociationTerms& chosen);

// Reads an association as START would, or says why START cannot open it; the file is
// opened once. The name is the program's own (Windows-1250), relative to the working
// directory. Tells the file's size, where asked.
AssociationTerms ReadAssociationFile(const AnsiString& fileName, std::int64_t* size = nullptr);

} // namespace watch
