// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: CC0-1.0
// The show's cues, drawn by code: which there are and how each one sounds.
#pragma once

#include <array>
#include <vector>

namespace sound {

enum class Cue { GameStart, ClueOpened, ColumnBlue, ColumnRed, FinalWon, Tick, TimeUp };

constexpr std::array<Cue, 7> AllCues = {Cue::GameStart, Cue::ClueOpened, Cue::ColumnBlue,
                                        Cue::ColumnRed, Cue::FinalWon,   Cue::Tick,
                                        Cue::TimeUp};

constexpr int CueSampleRate = 48000;

// A cue as mono samples in -1..1 at CueSampleRate. Every cue starts at full strength
// within its first 5 ms (its moment is its first sample), fades to silence at its end,
// peaks below 0.5 so that two cues sum without clipping, and is as loud as the others
// over its loudest 50 ms.
std::vector<float> Synthesize(Cue cue);

// The cue's name, as the tests and the benchmark print it.
const char* NameOf(Cue cue);

} // namespace sound
