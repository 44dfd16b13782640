// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a form's layout lands in its window: scale and origin.
#include "platform/Placement.h"

#include <algorithm>
#include <cmath>

Placement FitLayout(int areaWidth, int areaHeight, int designWidth, int designHeight) {
    if (designWidth <= 0 || designHeight <= 0)
        return {};
    const double scale =
        std::min(double(areaWidth) / designWidth, double(areaHeight) / designHeight);
    return {scale, static_cast<int>(std::lround((areaWidth - designWidth * scale) / 2)),
            static_cast<int>(std::lround((areaHeight - designHeight * scale) / 2))};
}
