// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The script the program shows association terms in: as the files hold them, or Cyrillic.
#pragma once

#include "platform/Text.h"

#include <functional>

// Terms stay Windows-1250 Latin everywhere above the layer (files, boxes, captions); only
// what is drawn of a control that shows terms (see TPanel::SetShowsTerm) follows this.
enum class TermScript { Latin, Cyrillic };

TermScript ShownTermScript();
// Tells every listener, the controls that show terms first (each redraws and raises its
// OnChange); nothing happens when the script is already the one given.
void SetShownTermScript(TermScript script);

// A term as it is shown now: the text itself, or its Serbian Cyrillic.
Utf8String ShownTerm(const AnsiString& term);

// Called after each change of the script until the returned number is given back.
int FollowTermScript(std::function<void()> listener);
void StopFollowingTermScript(int listener);
