// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the component of a description's class name.
#pragma once

#include "platform/Control.h"

#include <memory>
#include <string>

// The new component of that class, or nothing for a class the layer does not have.
std::unique_ptr<TComponent> CreateComponent(const std::string& className, const ControlSite& site);
