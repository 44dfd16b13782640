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
// that exist), export (the folder's set as one CSV) and the judges' PDF of the folder's
// set: each does what zazezovovad-set's import, export and print do without numbers,
// through the same library, so that what one exports the other imports. What is left
// out or goes wrong is told in a message box.
class SetTransfer : public QWidget {
public:
    explicit SetTransfer(QWidget* parent = nullptr);

    void Import(const QString& csvPath);
    void Export(const QString& csvPath);
    void Print(const QString& pdfPath);
};

} // namespace console
