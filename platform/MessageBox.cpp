// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes with one OK button, captioned with the program's name.
#include "platform/MessageBox.h"

#include "platform/HandlerRun.h"
#include "platform/QtBridge.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void showBox(QMessageBox::Icon icon, const AnsiString& message) {
    QMessageBox box(icon, QCoreApplication::applicationName(), ToQString(message), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    const ModalLoopRun modal;
    box.exec();
}

} // namespace

void ShowMessage(const AnsiString& message) {
    showBox(QMessageBox::NoIcon, message);
}

void ShowErrorMessage(const AnsiString& message) {
    showBox(QMessageBox::Critical, message);
}
