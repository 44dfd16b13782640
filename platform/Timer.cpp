// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Timers that tick on a steady period while enabled.
#include "platform/Timer.h"

#include "platform/PropertyValues.h"

#include <QTimer>

TTimer::TTimer(TComponent* owner) : TComponent(owner), timer_(std::make_unique<QTimer>()) {
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { tick(); });
    SetEnabled(true);
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_ && (!enabled || timer_->isActive())) {
        Dispatch(OnChange, this);
        return;
    }
    enabled_ = enabled;
    timer_->stop();
    if (enabled) {
        start_ = std::chrono::steady_clock::now();
        ticks_ = 0;
        scheduleNext();
    }
    Dispatch(OnChange, this);
}

void TTimer::SetInterval(unsigned milliseconds) {
    interval_ = milliseconds;
    if (enabled_) {
        SetEnabled(false);
        SetEnabled(true);
    }
}

// Each tick is aimed at its own moment from the start, not at "one interval after
// the last tick", so a late tick does not delay the ones after it.
void TTimer::scheduleNext() {
    if (interval_ == 0)
        return;
    using namespace std::chrono;
    const auto due = start_ + milliseconds(interval_) * (ticks_ + 1);
    const auto wait = duration_cast<milliseconds>(due - steady_clock::now() + microseconds(999));
    timer_->start(std::max<long long>(0, wait.count()));
}

void TTimer::tick() {
    ++ticks_;
    if (!enabled_)
        return;
    scheduleNext();
    Dispatch(OnTimer, this);
    Dispatch(OnChange, this);
}

void TTimer::SetProperty(const DescriptionProperty& property) {
    if (property.name == "Enabled")
        SetEnabled(property.Boolean());
    else if (property.name == "Interval")
        SetInterval(static_cast<unsigned>(property.Integer()));
    else
        TComponent::SetProperty(property);
}

bool TTimer::AssignEvent(std::string_view event, const EventHandler& handler) {
    return AssignSlot(event, "OnTimer", OnTimer, handler);
}

bool TTimer::HasEvent(std::string_view event) const {
    return event == "OnTimer";
}
