// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: CC0-1.0
// How loud a stretch of samples is: the measure the cues are matched by.
#include "sound/Loudness.h"

#include <algorithm>
#include <cmath>

namespace sound {

double LoudestWindowRms(const std::vector<float>& samples, int sampleRate) {
    const std::size_t window = std::size_t(sampleRate / 20), hop = std::size_t(sampleRate / 200);
    double loudest = 0;
    for (std::size_t start = 0; start < samples.size(); start += hop) {
        const std::size_t end = std::min(samples.size(), start + window);
        double sum = 0;
        for (std::size_t i = start; i < end; ++i)
            sum += double(samples[i]) * samples[i];
        loudest = std::max(loudest, std::sqrt(sum / double(window)));
        if (end == samples.size())
            break;
    }
    return loudest;
}

double Peak(const std::vector<float>& samples) {
    double peak = 0;
    for (float sample : samples)
        peak = std::max(peak, double(std::abs(sample)));
    return peak;
}

} // namespace sound
