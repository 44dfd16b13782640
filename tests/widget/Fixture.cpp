#include "Fixture.h"

#include "app/Startup.h"
#include "board/GameState.h"
#include "platform/Application.h"
#include "platform/Control.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

void FreshProgram() {
    Application->DestroyForms();
    RestoreInitialGameState();
    CreateForms();
}

void WhenModalOpens(std::function<void(QWidget*)> action) {
    // Polls, since the window opens inside a call that has not returned yet.
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !window->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        action(window);
    });
    poll->start();
}

QString MessageBoxText(QWidget* window) {
    auto* box = qobject_cast<QMessageBox*>(window);
    return box ? box->text() : QString();
}

void AcceptMessageBox(QWidget* window) {
    auto* box = qobject_cast<QMessageBox*>(window);
    QVERIFY2(box, "a message box should be open");
    box->button(QMessageBox::Ok)->click();
}

void TypeText(QWidget* widget, const QString& text) {
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QRgb PixelAt(const TControl* control, int x, int y) {
    return control->Widget()->grab().toImage().pixel(x, y);
}

int RunWidgetTests(QObject& tests, int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application;
    return QTest::qExec(&tests, argc, argv);
}
