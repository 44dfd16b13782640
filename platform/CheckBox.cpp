#include "platform/CheckBox.h"

#include "platform/PropertyValues.h"
#include "platform/QtBridge.h"

#include <QCheckBox>

TCheckBox::TCheckBox(TForm* form) : TControl(form) {
    auto box = std::make_unique<QCheckBox>();
    // clicked comes only from the user, never from SetChecked.
    QObject::connect(box.get(), &QCheckBox::clicked, [this] { Dispatch(OnClick, this); });
    AttachWidget(std::move(box));
}

void TCheckBox::SetCaption(const AnsiString& caption) {
    caption_ = caption;
    static_cast<QCheckBox*>(Widget())->setText(ToQString(caption));
}

bool TCheckBox::Checked() const {
    return static_cast<QCheckBox*>(Widget())->isChecked();
}

void TCheckBox::SetChecked(bool checked) {
    static_cast<QCheckBox*>(Widget())->setChecked(checked);
}

void TCheckBox::SetProperty(const DescriptionProperty& property) {
    if (property.name == "Caption")
        SetCaption(property.String());
    else if (property.name == "Checked")
        SetChecked(property.Boolean());
    else if (property.name == "State")
        SetChecked(EnumValue<bool>(property, {{"cbChecked", true}, {"cbUnchecked", false}}));
    else
        TControl::SetProperty(property);
}

bool TCheckBox::AssignEvent(std::string_view event, const EventHandler& handler) {
    return AssignSlot(event, "OnClick", OnClick, handler);
}

bool TCheckBox::HasEvent(std::string_view event) const {
    return event == "OnClick";
}
