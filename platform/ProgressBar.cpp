// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A bar filled in proportion to its position, redrawn at every step.
#include "platform/ProgressBar.h"

#include "platform/PropertyValues.h"

#include <QProgressBar>

#include <algorithm>

TProgressBar::TProgressBar(const ControlSite& site) : TControl(site) {
    auto bar = std::make_unique<QProgressBar>();
    bar->setTextVisible(false);
    AttachWidget(std::move(bar));
    redraw();
}

void TProgressBar::SetMin(int min) {
    if (max_ < min)
        throw Exception("TProgressBar property out of range");
    min_ = min;
    redraw();
}

void TProgressBar::SetMax(int max) {
    if (max < min_)
        throw Exception("TProgressBar property out of range");
    max_ = max;
    redraw();
}

void TProgressBar::SetPosition(int position) {
    position_ = position;
    redraw();
}

// Qt's bar ignores values outside its range, so it is given the position clamped.
void TProgressBar::redraw() {
    auto* bar = static_cast<QProgressBar*>(Widget());
    // An empty range would make Qt draw a busy bar instead of an empty one.
    bar->setRange(min_, std::max(max_, min_ + 1));
    bar->setValue(std::clamp(position_, min_, max_));
    // Qt's bar repaints only once a change is a whole chunk wide; ours shows every step.
    bar->update();
}

void TProgressBar::SetProperty(const DescriptionProperty& property) {
    if (property.name == "Min")
        SetMin(property.Integer());
    else if (property.name == "Max")
        SetMax(property.Integer());
    else if (property.name == "Position")
        SetPosition(property.Integer());
    else if (property.name == "Step")
        SetStep(property.Integer());
    else
        TControl::SetProperty(property);
}
