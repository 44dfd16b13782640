// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the component of a description's class name.
#include "platform/ControlFactory.h"

#include "platform/Button.h"
#include "platform/CheckBox.h"
#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/ProgressBar.h"
#include "platform/SpeedButton.h"
#include "platform/Timer.h"

#include <functional>
#include <map>

namespace {

// Builds any class whose constructor takes the whole site; every entry in the table except the
// timer uses this.
template <class T> std::unique_ptr<TComponent> make(const ControlSite& site) {
    return std::make_unique<T>(site);
}

// The timer is built from the site's owner alone, so it needs its own maker instead of make.
std::unique_ptr<TComponent> makeTimer(const ControlSite& site) {
    return std::make_unique<TTimer>(site.owner);
}

using Maker = std::unique_ptr<TComponent> (*)(const ControlSite&);

// Keys are exact, case-sensitive class names.
const std::map<std::string, Maker, std::less<>> makers = {
    {"TPanel", make<TPanel>},       {"TEdit", make<TEdit>},
    {"TCheckBox", make<TCheckBox>}, {"TButton", make<TButton>},
    {"TBitBtn", make<TBitBtn>},     {"TSpeedButton", make<TSpeedButton>},
    {"TLabel", make<TLabel>},       {"TStaticText", make<TStaticText>},
    {"TImage", make<TImage>},       {"TProgressBar", make<TProgressBar>},
    {"TTimer", makeTimer},
};

} // namespace

// A name the table lacks yields nullptr rather than throwing, so each caller must check the result
// before using it.
std::unique_ptr<TComponent> CreateComponent(const std::string& className, const ControlSite& site) {
    const auto found = makers.find(className);
    return found == makers.end() ? nullptr : found->second(site);
}
