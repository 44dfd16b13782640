// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told of the windows and the layer's own widgets: roles and actions.
#include "platform/AccessibleRoles.h"

#include "platform/Form.h"
#include "platform/FormWindow.h"
#include "platform/Forms.h"
#include "platform/Panel.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QMessageBox>

namespace {

// A window of its own kind: the program's frames and dialogs are plain widgets to Qt.
class WindowAccessible : public QAccessibleWidget {
public:
    WindowAccessible(QWidget* window, QAccessible::Role role) : QAccessibleWidget(window, role) {}
};

QString iconMeaning(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Question:
        return QStringLiteral("Pitanje");
    case QMessageBox::Information:
        return QStringLiteral("Obavestenje");
    case QMessageBox::Warning:
        return QStringLiteral("Upozorenje");
    case QMessageBox::Critical:
        return QStringLiteral("Greska");
    case QMessageBox::NoIcon:
        break;
    }
    return {};
}

// A message box's icon, named by what it means.
class IconAccessible : public QAccessibleWidget {
public:
    IconAccessible(QLabel* label, QMessageBox* box)
        : QAccessibleWidget(label, QAccessible::Graphic), box_(box) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return iconMeaning(box_->icon());
        return QAccessibleWidget::text(kind);
    }

private:
    QMessageBox* box_;
};

QAccessibleInterface* layerAccessible(const QString& className, QObject* object) {
    if (QAccessibleInterface* panel = PanelAccessible(object))
        return panel;
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (auto* form = dynamic_cast<FormWindow*>(widget)) {
        const bool main = form->Form() == Forms::Main();
        return new WindowAccessible(widget, main ? QAccessible::Window : QAccessible::Dialog);
    }
    // The program's other windows of its own (the console) are plain widgets too.
    if (widget->isWindow() && className == QLatin1String("QWidget"))
        return new WindowAccessible(widget, QAccessible::Window);
    if (widget->objectName() == QLatin1String("qt_msgboxex_icon_label")) {
        if (auto* box = qobject_cast<QMessageBox*>(widget->window()))
            return new IconAccessible(static_cast<QLabel*>(widget), box);
    }
    return nullptr;
}

} // namespace

void InstallAccessibleRoles() {
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(layerAccessible);
    installed = true;
}
