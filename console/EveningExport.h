// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The evening handed on: its games as a CSV file and as a printable PDF page.
#pragma once

#include "watch/GameRecord.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace console {

using watch::GameRecord;

// The evening as CSV (RFC 4180, UTF-8, CRLF): a header, one row a game in the order
// played, then a row of totals.
QByteArray EveningCsv(const std::vector<GameRecord>& games);

// Writes the CSV to the file through store::SaveWholeFile (replacing it whole, never
// leaving half a file, never over an association file). Returns why not, empty on
// success.
QString SaveEveningCsv(const QString& path, const std::vector<GameRecord>& games);

// Prints the evening to a PDF file of A4 pages: the score of the two teams, then each
// game with its association, final solution, times and winners, saved as the CSV is.
// Returns why not, empty on success.
QString PrintEvening(const QString& path, const std::vector<GameRecord>& games);

} // namespace console
