// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Panels: a bevelled rectangle with a centred caption that always fits.
#pragma once

#include "platform/Control.h"

class QAccessibleInterface;
class QObject;

// A rectangle with a raised one-pixel bevel and a centred caption. A disabled
// panel looks exactly like an enabled one; it only stops taking clicks. A panel with an
// accessible name gives screen readers its caption as its description, unless the
// caption says nothing more than the name: the name itself or the placeholder.
class TPanel : public TControl {
public:
    explicit TPanel(const ControlSite& site);
    ~TPanel() override;

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);
    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // Raises OnClick if the panel is enabled, as a click of the user does.
    void Click();
    // Whether a handler takes the panel's clicks.
    bool HasClick() const { return static_cast<bool>(OnClick); }
    // Raised when the mouse is pressed and released over an enabled panel.
    TNotifyEvent OnClick;

    void SetAccessibleName(const AnsiString& name) override;
    // The caption the panel shows while it has nothing to tell (an unopened cell's
    // "A"); screen readers get no description while it shows.
    void SetPlaceholder(const AnsiString& placeholder);
    // A panel that shows association terms draws its caption in the script the terms are
    // shown in (see SetShownTermScript); its placeholder stays as it is, as it names the
    // cell's place ("A1"), which every window and the remote name in Latin.
    void SetShowsTerm(bool showsTerm);
    // What the panel draws: its caption, or that caption in the terms' script.
    Utf8String ShownCaption() const;
    // Whether the caption is a term drawn in Serbian Cyrillic now (see SerbianLine).
    bool ShowsCyrillicTerm() const;
    void SetProperty(const DescriptionProperty& property) override;
    bool AssignEvent(std::string_view event, const EventHandler& handler) override;
    bool HasEvent(std::string_view event) const override;

protected:
    void ApplyEnabled() override;

private:
    void describeCaption();
    AnsiString caption_;
    AnsiString placeholder_;
    TColor color_ = clBtnFace;
    int scriptListener_ = 0; // following the terms' script while non-zero
};

// What a screen reader is told of a panel's widget: a button it can press or text; none
// for any other object (see InstallAccessibleRoles).
QAccessibleInterface* PanelAccessible(QObject* object);
