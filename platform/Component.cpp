#include "platform/Component.h"

#include "platform/FormDescription.h"

void TComponent::SetProperty(const DescriptionProperty& property) {
    throw Exception("unknown property " + property.name);
}

bool TComponent::AssignEvent(std::string_view, const EventHandler&) {
    return false;
}

bool TComponent::HasEvent(std::string_view) const {
    return false;
}
