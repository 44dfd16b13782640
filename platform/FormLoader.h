// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Turns a form description into a form's components and binds its events by name.
#pragma once

#include "platform/Component.h"
#include "platform/Control.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct DescriptionObject;
struct DescriptionProperty;

struct NamedHandler {
    std::string name;
    EventHandler handler;
};

class FormLoader {
public:
    // The form takes the root object's properties; its children are made at the site.
    FormLoader(TComponent& form, Utf8String descriptionName, const ControlSite& site);

    // The text of the description resource ":/forms/<name>".
    static Utf8String ReadResource(const Utf8String& descriptionName);
    // Applies the description to the form and makes its components, in the
    // description's order. Throws Exception "<description>, line <n>: <what>" for
    // anything it cannot apply.
    void Load(Utf8View text);
    // Has the focus move through the controls in tab order; their widgets are made.
    void OrderTabs();
    // The control where the Tab key stops first, or none.
    TControl* FirstInTabOrder() const;
    const std::vector<std::unique_ptr<TComponent>>& Components() const { return components_; }
    // Destroys the components, before the window their widgets sit in.
    void DestroyComponents() { components_.clear(); }

    // Binds every event of the description to the handler it names.
    void Bind(const std::vector<NamedHandler>& handlers);
    // Throws for an event of the description that no Bind took.
    void CheckAllBound() const;

private:
    void createChildren(const DescriptionObject& object);
    void apply(TComponent& component, const DescriptionProperty& property);
    TComponent* find(std::string_view name) const;
    AnsiString describe(int line, const AnsiString& what) const;

    struct PendingEvent {
        TComponent* component;
        std::string event;
        std::string handler;
        int line;
    };

    TComponent& form_;
    Utf8String descriptionName_;
    ControlSite site_;
    std::vector<std::unique_ptr<TComponent>> components_;
    std::vector<PendingEvent> pendingEvents_;
};
