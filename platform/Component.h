// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Components, the things a form description creates and names, and their events.
#pragma once

#include "platform/HandlerRun.h"
#include "platform/SysUtils.h"
#include "platform/Text.h"
#include "platform/VirtualKeys.h"

#include <functional>
#include <string_view>
#include <variant>

struct DescriptionProperty;

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
using EventHandler = std::variant<TNotifyEvent, TKeyEvent, TCloseQueryEvent>;

// Something a form description can create and name.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner) : owner_(owner) {}

    TComponent* Owner() const { return owner_; }
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }

    // Applies one property of a form description. Throws Exception for a property
    // or value that this class does not know.
    virtual void SetProperty(const DescriptionProperty& property);
    // Binds a handler to the event of that name ("OnClick"). False when the class
    // has no such event or the handler's kind does not fit it.
    virtual bool AssignEvent(std::string_view event, const EventHandler& handler);
    virtual bool HasEvent(std::string_view event) const;

private:
    TComponent* owner_ = nullptr;
    std::string name_;
};

// Where an Exception that escaped an event handler goes: the application installs
// its error report here; with none installed the error is dropped.
using ExceptionReport = std::function<void(const Exception& error)>;
void SetExceptionReport(ExceptionReport report);
void ReportException(const Exception& error);

// Calls an event handler, if one is bound, as one HandlerRun. An Exception that it raises
// goes to the error report, and the caller goes on.
template <class Handler, class... Args> void Dispatch(const Handler& handler, Args&&... args) {
    if (!handler)
        return;
    const HandlerRun run;
    try {
        handler(std::forward<Args>(args)...);
    } catch (const Exception& error) {
        ReportException(error);
    }
}

// Binds a handler to the event slot of the given name when the names match and
// the handler is of the slot's kind.
template <class Slot>
bool AssignSlot(std::string_view event, std::string_view name, Slot& slot,
                const EventHandler& handler) {
    if (event != name)
        return false;
    const auto* fitting = std::get_if<Slot>(&handler);
    if (fitting)
        slot = *fitting;
    return fitting != nullptr;
}
