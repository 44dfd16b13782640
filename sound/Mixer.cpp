// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The mixer: cues that overlap summed into one stream of 16-bit samples.
#include "sound/Mixer.h"

#include <algorithm>
#include <cmath>

namespace sound {

// A null or empty cue is ignored, so every voice has at least one sample left. Several voices may
// share one cue's samples.
void Mixer::Start(std::shared_ptr<const Samples> cue) {
    if (cue && !cue->empty())
        voices_.push_back({std::move(cue), 0});
}

void Mixer::SetVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
}

// Each voice adds up to frames samples from its position, and finished voices are dropped. The sum
// is scaled, clamped and rounded: voices at 0.4 and 0.5 at volume 0.8 give 0.72, which is 23592.
std::vector<std::int16_t> Mixer::Mix(std::size_t frames) {
    std::vector<float> sum(frames, 0.0f);
    for (Voice& voice : voices_) {
        const std::size_t count = std::min(frames, voice.samples->size() - voice.position);
        for (std::size_t i = 0; i < count; ++i)
            sum[i] += (*voice.samples)[voice.position + i];
        voice.position += count;
    }
    // A voice that reached its end is removed here, so a later Mix never reads it again.
    std::erase_if(voices_,
                  [](const Voice& voice) { return voice.position >= voice.samples->size(); });
    std::vector<std::int16_t> out(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double level = std::clamp(double(sum[i]) * volume_, -1.0, 1.0);
        out[i] = std::int16_t(std::lround(level * 32767.0));
    }
    return out;
}

} // namespace sound
