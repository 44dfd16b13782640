// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures drawn from the program's resources.
#pragma once

#include "platform/Control.h"

// One of the program's vector pictures, stretched to the control's box.
class TImage : public TControl {
public:
    explicit TImage(const ControlSite& site);

    const std::string& Picture() const { return picture_; }
    void SetPicture(const std::string& picture);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);

    void SetProperty(const DescriptionProperty& property) override;

private:
    std::string picture_;
    bool stretch_ = false;
};
