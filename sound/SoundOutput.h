// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one audio output of the show: a long-lived sink the mixer's cues are pushed to.
#pragma once

#include "sound/Mixer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QAudioSink;
class QIODevice;

namespace sound {

// One audio output, opened by Open (or the first Play) and kept until Close: a QAudioSink
// fed by the mixer a few milliseconds ahead of the sound card, so that a cue sounds within
// the sink's small buffer (LeadMs) of Play. The sink's stream runs from a cue until
// QuietMs have passed without one (the last ten seconds are one run), fed with silence
// between cues so that it never runs dry; then it is stopped, and an idle output holds
// no stream and wakes the program up never. An output that cannot be opened is tried
// again only by the next Open after a Close, never by itself.
class SoundOutput : public QObject {
public:
    static constexpr int LeadMs = 30;
    static constexpr int QuietMs = 1500;

    SoundOutput();
    ~SoundOutput() override;

    // Opens the default audio output; false, with Problem() saying why, when there is none.
    bool Open();
    void Close();
    bool IsOpen() const { return sink_ != nullptr; }
    // Whether the sink's stream runs now.
    bool Streaming() const { return io_ != nullptr; }
    // Why the output could not be opened; empty when it could or was not tried.
    const QString& Problem() const { return problem_; }

    // Starts the cue now, over any that still sound; opens the output first if need be.
    void Play(std::shared_ptr<const Samples> cue);
    void SetVolume(double volume) { mixer_.SetVolume(volume); }

private:
    void feed();
    void stopStream();

    Mixer mixer_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* io_ = nullptr; // the sink's, while its stream runs
    QTimer feeder_;
    QElapsedTimer quiet_; // since the last cue ended
    QString problem_;
    bool tried_ = false;
};

} // namespace sound
