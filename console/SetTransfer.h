// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's buttons that bring a set in from a CSV file, take it out, and print it.
#pragma once

#include "platform/Text.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace console {

// Import (a CSV set into the working directory, asking before it replaces numbers
// that exist), export (the listed associations as one CSV) and the judges' PDF of the
// listed associations. Every file goes through the companion's library and, for the
// association files, the store's safe save.
class SetTransfer : public QWidget {
public:
    // listed gives the numbers of the associations that an export or print takes.
    explicit SetTransfer(std::function<std::vector<AnsiString>()> listed,
                         QWidget* parent = nullptr);

    void Import(const QString& csvPath);
    void Export(const QString& csvPath);
    void Print(const QString& pdfPath);

private:
    std::function<std::vector<AnsiString>()> listed_;
};

} // namespace console
