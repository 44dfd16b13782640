// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: CC0-1.0
// The show's cues, drawn by code: which there are and how each one sounds.
#include "sound/Cues.h"

#include "sound/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {

namespace {

// One struck note: a sine with a soft second and third harmonic (round, never buzzing),
// a 4 ms attack and an exponential decay to a faded end.
struct Note {
    double start;  // seconds from the cue's beginning
    double length; // seconds
    double frequency;
    double decay; // seconds for the level to fall to about a third
    double weight = 1.0;
};

std::vector<float> render(std::initializer_list<Note> notes) {
    double end = 0;
    for (const Note& note : notes)
        end = std::max(end, note.start + note.length);
    std::vector<float> samples(std::size_t(std::ceil(end * CueSampleRate)), 0.0f);
    constexpr double attack = 0.004, release = 0.02;
    for (const Note& note : notes) {
        const auto first = std::size_t(note.start * CueSampleRate);
        const auto count = std::size_t(note.length * CueSampleRate);
        for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
            const double t = double(i) / CueSampleRate;
            const double rise = std::min(1.0, t / attack);
            const double fall = std::min(1.0, (note.length - t) / release);
            const double envelope = rise * std::max(0.0, fall) * std::exp(-t / note.decay);
            const double phase = 2 * std::numbers::pi * note.frequency * t;
            const double tone =
                std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
            samples[first + i] += float(note.weight * envelope * tone);
        }
    }
    return samples;
}

std::vector<float> shape(Cue cue) {
    switch (cue) {
    case Cue::GameStart: // a rising major arpeggio, C5 E5 G5
        return render(
            {{0.0, 0.16, 523.25, 0.3}, {0.12, 0.16, 659.25, 0.3}, {0.24, 0.36, 783.99, 0.25}});
    case Cue::ClueOpened: // a single soft knock, A5
        return render({{0.0, 0.14, 880.0, 0.05}});
    case Cue::ColumnBlue: // a bright rising fourth, E5 to A5
        return render({{0.0, 0.14, 659.25, 0.2}, {0.11, 0.32, 880.0, 0.18}});
    case Cue::ColumnRed: // the same figure a fifth lower, A4 to D5
        return render({{0.0, 0.14, 440.0, 0.2}, {0.11, 0.32, 587.33, 0.18}});
    case Cue::FinalWon: // a fanfare to a held C major chord
        return render({{0.0, 0.14, 523.25, 0.3},
                       {0.12, 0.14, 659.25, 0.3},
                       {0.24, 0.14, 783.99, 0.3},
                       {0.36, 0.9, 1046.5, 0.5},
                       {0.36, 0.9, 783.99, 0.5, 0.6},
                       {0.36, 0.9, 523.25, 0.5, 0.6}});
    case Cue::Tick: // a short wooden tick, clear over a hall's talk
        return render({{0.0, 0.09, 1318.5, 0.05}, {0.0, 0.09, 659.25, 0.06, 0.6}});
    case Cue::TimeUp: // two falling low notes, G4 to C4, held
        return render({{0.0, 0.3, 392.0, 0.35}, {0.26, 0.7, 261.63, 0.4}});
    }
    return {};
}

} // namespace

std::vector<float> Synthesize(Cue cue) {
    std::vector<float> samples = shape(cue);
    const double gain = TargetLoudness / std::max(1e-9, LoudestWindowRms(samples, CueSampleRate));
    for (float& sample : samples)
        sample = float(sample * gain);
    return samples;
}

const char* NameOf(Cue cue) {
    switch (cue) {
    case Cue::GameStart:
        return "game start";
    case Cue::ClueOpened:
        return "clue opened";
    case Cue::ColumnBlue:
        return "column blue";
    case Cue::ColumnRed:
        return "column red";
    case Cue::FinalWon:
        return "final won";
    case Cue::Tick:
        return "tick";
    case Cue::TimeUp:
        return "time up";
    }
    return "?";
}

} // namespace sound
