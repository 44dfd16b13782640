#include "platform/Edit.h"

#include "platform/PropertyValues.h"
#include "platform/QtBridge.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// Refuses what the user types when it has a character without a Windows-1250 byte
// or makes the text longer than the edit's limit. Text that the program sets does
// not pass through here, so it is kept whole.
class TypingValidator : public QValidator {
public:
    TypingValidator(const TEdit* edit, QLineEdit* line)
        : QValidator(line), edit_(edit), line_(line) {}

    State validate(QString& input, int&) const override {
        if (!FitsCp1250(input))
            return Invalid;
        const int limit = edit_->MaxLength();
        if (limit > 0 && input.size() > limit && input.size() > line_->text().size())
            return Invalid;
        return Acceptable;
    }

private:
    const TEdit* edit_;
    QLineEdit* line_;
};

} // namespace

TEdit::TEdit(TForm* form) : TControl(form) {
    auto line = std::make_unique<QLineEdit>();
    line->setValidator(new TypingValidator(this, line.get()));
    AttachWidget(std::move(line));
}

AnsiString TEdit::Text() const {
    return FromQString(static_cast<QLineEdit*>(Widget())->text());
}

void TEdit::SetText(const AnsiString& text) {
    static_cast<QLineEdit*>(Widget())->setText(ToQString(text));
}

void TEdit::SetMaxLength(int length) {
    maxLength_ = length;
}

void TEdit::SetProperty(const DescriptionProperty& property) {
    if (property.name == "Text")
        SetText(property.String());
    else if (property.name == "MaxLength")
        SetMaxLength(property.Integer());
    else
        TControl::SetProperty(property);
}
