// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a form's layout lands in its window: scale and origin.
#pragma once

// How many window pixels one of the form's pixels takes, and where the form's layout
// begins in its window. A form pushes it to its controls whenever it changes.
struct Placement {
    double scale = 1.0;
    int originX = 0;
    int originY = 0;

    bool operator==(const Placement&) const = default;
};

// The largest uniform scale at which a layout of the design size fits the area, with
// the layout centred in it.
Placement FitLayout(int areaWidth, int areaHeight, int designWidth, int designHeight);
