// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: CC0-1.0
// How loud a stretch of samples is: the measure the cues are matched by.
#pragma once

#include <vector>

namespace sound {

// Every cue is scaled to this level over its loudest 50 ms (about -15 dBFS).
constexpr double TargetLoudness = 0.18;

// The root mean square of the loudest 50 ms window (hopping 5 ms) of samples in -1..1.
double LoudestWindowRms(const std::vector<float>& samples, int sampleRate);

// The largest magnitude of any sample.
double Peak(const std::vector<float>& samples);

} // namespace sound
