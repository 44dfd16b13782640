// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Turns a form description into a form's components and binds its events by name.
#include "platform/FormLoader.h"

#include "platform/ControlFactory.h"
#include "platform/FormDescription.h"
#include "platform/QtBridge.h"

#include <QFile>
#include <QWidget>

#include <algorithm>
#include <limits>

FormLoader::FormLoader(TComponent& form, Utf8String descriptionName, const ControlSite& site)
    : form_(form), descriptionName_(std::move(descriptionName)), site_(site) {}

// Reads the whole resource and takes its bytes as UTF-8; one that cannot be opened throws.
Utf8String FormLoader::ReadResource(const Utf8String& descriptionName) {
    QFile file(QStringLiteral(":/forms/") + ToQString(descriptionName));
    if (!file.open(QIODevice::ReadOnly))
        throw Exception("no form description " + Utf8ToCp1250Shown(descriptionName));
    return AsUtf8(file.readAll().toStdString());
}

AnsiString FormLoader::describe(int line, const AnsiString& what) const {
    return DescriptionError(descriptionName_, line, what);
}

// The root object stands for the form: its name and properties go to form_, and only its children
// become new components. Events are only collected here.
void FormLoader::Load(Utf8View text) {
    const DescriptionObject root = ParseDescription(text, descriptionName_);
    form_.SetName(root.name);
    for (const auto& property : root.properties)
        apply(form_, property);
    createChildren(root);
}

void FormLoader::createChildren(const DescriptionObject& object) {
    // Each component is created with a copy of the site that has loading set; site_ itself is left
    // unchanged.
    ControlSite loadingSite = site_;
    loadingSite.loading = true;
    for (const auto& child : object.children) {
        auto component = CreateComponent(child.className, loadingSite);
        if (!component)
            throw Exception(describe(child.line, "unknown class " + child.className));
        // Names are checked only among loaded components, not against the form's own name.
        if (find(child.name))
            throw Exception(describe(child.line, "a second control named " + child.name));
        component->SetName(child.name);
        auto* created = component.get();
        // The component is owned before its properties are applied, so it is kept even when one
        // throws; Loaded runs once all are set.
        components_.push_back(std::move(component));
        for (const auto& property : child.properties)
            apply(*created, property);
        if (auto* control = dynamic_cast<TControl*>(created))
            control->Loaded();
        // Only one level is allowed: a child with children throws at its first child's line, after
        // the child itself was made.
        if (!child.children.empty())
            throw Exception(describe(child.children.front().line, "controls inside " + child.name));
    }
}

void FormLoader::apply(TComponent& component, const DescriptionProperty& property) {
    // An On... property with an identifier value is an event: its name is checked now, but the
    // handler is assigned later in Bind.
    if (property.name.starts_with("On") &&
        property.value.kind == DescriptionValue::Kind::Identifier) {
        if (!component.HasEvent(property.name))
            throw Exception(describe(property.line, "unknown property " + property.name));
        pendingEvents_.push_back({&component, property.name, property.value.text, property.line});
        return;
    }
    try {
        component.SetProperty(property);
    } catch (const Exception& error) {
        throw Exception(describe(property.line, error.Message()));
    }
}

// Widgets made late join the end of the window's focus chain: the chain is first
// put back in the description's order, where the focus starts, then in tab order.
// Controls that take no focus (panels, labels) and those not made yet stay out of
// the chain: ordering them would cost much and change nothing.
void FormLoader::OrderTabs() {
    std::vector<TControl*> controls;
    for (const auto& component : components_) {
        if (auto* control = dynamic_cast<TControl*>(component.get()); control && control->TabStop())
            controls.push_back(control);
    }
    // TabStop gives the widget that takes the focus, or null; this pass chains them in description
    // order.
    for (std::size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1]->TabStop(), controls[i]->TabStop());
    std::vector<TControl*> order;
    for (TControl* control : controls) {
        if (control->TabOrder() >= 0)
            order.push_back(control);
    }
    // Ties keep description order: TabOrder 2, 0, 1 for A, B, C chains B, C, A.
    std::stable_sort(order.begin(), order.end(),
                     [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->TabStop(), order[i]->TabStop());
}

TControl* FormLoader::FirstInTabOrder() const {
    TControl* first = nullptr;
    for (const auto& component : components_) {
        auto* control = dynamic_cast<TControl*>(component.get());
        if (!control || !control->TabStop())
            continue;
        // Controls without a tab order of their own come after those with one.
        const auto rank = [](const TControl* c) {
            return c->TabOrder() >= 0 ? c->TabOrder() : std::numeric_limits<int>::max();
        };
        // The strict < keeps the earliest control among equal ranks.
        if (!first || rank(control) < rank(first))
            first = control;
    }
    return first;
}

TComponent* FormLoader::find(std::string_view name) const {
    for (const auto& component : components_) {
        if (component->Name() == name)
            return component.get();
    }
    return nullptr;
}

// AssignEvent returning false means the handler does not fit. The list is cleared only after all
// are bound, so CheckAllBound throws only when Bind never ran or threw.
void FormLoader::Bind(const std::vector<NamedHandler>& handlers) {
    for (const auto& pending : pendingEvents_) {
        const auto found = std::find_if(handlers.begin(), handlers.end(),
                                        [&](const auto& h) { return h.name == pending.handler; });
        if (found == handlers.end())
            throw Exception(describe(pending.line, "unknown handler " + pending.handler));
        if (!pending.component->AssignEvent(pending.event, found->handler))
            throw Exception(describe(pending.line, "handler " + pending.handler + " does not fit " +
                                                       pending.event));
    }
    pendingEvents_.clear();
}

void FormLoader::CheckAllBound() const {
    if (!pendingEvents_.empty()) {
        const auto& pending = pendingEvents_.front();
        throw Exception(describe(pending.line, "unknown handler " + pending.handler));
    }
}
