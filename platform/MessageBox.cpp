#include "platform/MessageBox.h"

#include "platform/Application.h"
#include "platform/QtBridge.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void showBox(QMessageBox::Icon icon, const AnsiString& message) {
    const QString title = Application ? ToQString(Application->Title()) : QString();
    QMessageBox box(icon, title, ToQString(message), QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

void ShowMessage(const AnsiString& message) {
    showBox(QMessageBox::NoIcon, message);
}

void ShowErrorMessage(const AnsiString& message) {
    showBox(QMessageBox::Critical, message);
}
