// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The answers for the judges' table: a set printed to PDF, each association as the board.
#pragma once

#include "companion/SetFolder.h"

#include <string>
#include <vector>

namespace companion {

// Writes the set to a PDF file (name in UTF-8) on A4, two associations a page, each
// with its number, its clues and column solutions where the board has them and the
// final solution in the middle, in Liberation Sans. Needs a QGuiApplication. The file
// is saved through store::SaveWholeFile (whole, or the old one kept; never over an
// association file). With cyrillic, the terms are in Serbian Cyrillic. Why it could not
// be written; empty when it was.
std::string PrintAnswerSheet(const std::string& pdfName, const std::vector<Association>& set,
                             bool cyrillic = false);

} // namespace companion
