// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One-line text boxes that hold only Windows-1250 text.
#include "platform/Edit.h"

#include "platform/Cp1250Validator.h"
#include "platform/PropertyValues.h"
#include "platform/QtBridge.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

#include <algorithm>

namespace {

// A line editor that owns the validator it types through. It lays its text out in
// a new font only once it is shown: laying it out while hidden would load a face
// for every font it passes through, and the windows start mostly hidden.
class EditWidget : public QLineEdit {
public:
    EditWidget() { setValidator(&validator_); }

protected:
    // Entered by the keyboard or as its window opens, the box selects its whole text, so
    // that typing replaces it; a click puts the caret where it lands.
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::PopupFocusReason)
            selectAll();
    }
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange && !isVisible()) {
            fontPending_ = true;
            QWidget::changeEvent(event);
            return;
        }
        QLineEdit::changeEvent(event);
    }
    void showEvent(QShowEvent* event) override {
        if (fontPending_) {
            fontPending_ = false;
            QEvent fontChange(QEvent::FontChange);
            QLineEdit::changeEvent(&fontChange);
        }
        QLineEdit::showEvent(event);
    }

private:
    Cp1250Validator validator_;
    bool fontPending_ = false;
};

constexpr int noLimit = 32767;

} // namespace

TEdit::TEdit(const ControlSite& site) : TControl(site) {}

void TEdit::Realize() {
    if (OwnWidget())
        return;
    AttachWidget(std::make_unique<EditWidget>());
    SetText(text_);
    text_.clear();
}

AnsiString TEdit::Text() const {
    if (auto* line = static_cast<QLineEdit*>(OwnWidget()))
        return FromQString(line->text());
    return text_;
}

// The limit binds typing only: a longer text that the program sets is kept whole,
// and the user can then shorten it but not lengthen it.
void TEdit::SetText(const AnsiString& text) {
    auto* line = static_cast<QLineEdit*>(OwnWidget());
    if (!line) {
        text_ = text;
        return;
    }
    const int limit = maxLength_ > 0 ? maxLength_ : noLimit;
    line->setMaxLength(std::max(limit, static_cast<int>(text.size())));
    line->setText(ToQString(text));
}

void TEdit::SetMaxLength(int length) {
    maxLength_ = length;
    SetText(Text());
}

void TEdit::SetProperty(const DescriptionProperty& property) {
    if (property.name == "Text")
        SetText(property.String());
    else if (property.name == "MaxLength")
        SetMaxLength(property.Integer());
    else
        TControl::SetProperty(property);
}
