// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Timers that tick on a steady period while enabled.
#pragma once

#include "platform/Component.h"

#include <chrono>
#include <memory>

class QTimer;

// Raises OnTimer every Interval milliseconds while enabled. Enabling starts the
// period at that moment; tick k comes k intervals after it, so late ticks do not
// push the later ones back. Nothing runs while the timer is disabled.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned milliseconds);

    TNotifyEvent OnTimer;
    // Raised after each OnTimer, and after each SetEnabled, also one that changes
    // nothing; lets another window follow the countdown without a timer of its own.
    TNotifyEvent OnChange;

    void SetProperty(const DescriptionProperty& property) override;
    bool AssignEvent(std::string_view event, const EventHandler& handler) override;
    bool HasEvent(std::string_view event) const override;

private:
    void scheduleNext();
    void tick();

    bool enabled_ = true;
    unsigned interval_ = 1000;
    std::unique_ptr<QTimer> timer_;
    std::chrono::steady_clock::time_point start_;
    long long ticks_ = 0;
};
