// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Small questions the console asks: where to save a file, and what went wrong.
#include "console/Ask.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace console {

QString AskSavePath(QWidget* parent, const QString& fileName) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Sacuvaj kao"),
                                        QDir::home().filePath(fileName));
}

QString AskOpenPath(QWidget* parent, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Otvori"), QDir::homePath(), filter);
}

void Report(QWidget* parent, const QString& why) {
    if (!why.isEmpty())
        QMessageBox::warning(parent, QStringLiteral("Voditelj"), why);
}

} // namespace console
