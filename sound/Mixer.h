// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The mixer: cues that overlap summed into one stream of 16-bit samples.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace sound {

using Samples = std::vector<float>;

// Plays any number of cues at once: each starts at the next sample mixed and ends when
// its samples run out. The sum is scaled by the volume and held within 16 bits, so
// overlapping cues can never wrap around into a crack.
class Mixer {
public:
    void Start(std::shared_ptr<const Samples> cue);
    // 0 (silent) to 1 (as the cues are drawn).
    void SetVolume(double volume);
    // Whether a cue is still sounding.
    bool Playing() const { return !voices_.empty(); }
    // The next frames of the mix (mono); silence where no cue sounds.
    std::vector<std::int16_t> Mix(std::size_t frames);

private:
    struct Voice {
        std::shared_ptr<const Samples> samples;
        std::size_t position = 0;
    };
    std::vector<Voice> voices_;
    double volume_ = 1.0;
};

} // namespace sound
