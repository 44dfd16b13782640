// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A bar filled in proportion to its position, redrawn at every step.
#pragma once

#include "platform/Control.h"

// A horizontal bar filled in proportion to Position between Min and Max. A
// position outside the range is kept as set and drawn clamped.
class TProgressBar : public TControl {
public:
    explicit TProgressBar(const ControlSite& site);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    int Step() const { return step_; }
    // SetMin and SetMax throw Exception "TProgressBar property out of range" when
    // Max would fall below Min, and then change nothing. Any position is taken.
    void SetMin(int min);
    void SetMax(int max);
    void SetPosition(int position);
    void SetStep(int step) { step_ = step; }

    void SetProperty(const DescriptionProperty& property) override;

private:
    void redraw();

    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int step_ = 10;
};
