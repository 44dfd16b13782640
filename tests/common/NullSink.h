// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A sound server of the test's own with one null sink, and a timed recording of what it plays.
#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

using SteadyClock = std::chrono::steady_clock;

// A PulseAudio server started for the test alone (`pulseaudio -n`, its own runtime folder
// and socket), with one null sink "zaz" at 48 kHz mono. It and its recorder end with the
// object, or with the test's process if that dies first (they get SIGTERM then).
class NullSink {
public:
    static constexpr int Rate = 48000;

    NullSink();
    ~NullSink();
    NullSink(const NullSink&) = delete;
    NullSink& operator=(const NullSink&) = delete;

    // Empty once the server answers; otherwise why it does not.
    const QString& Problem() const { return problem_; }
    // For PULSE_SERVER: where the server listens.
    QByteArray Address() const { return address_; }
    // The streams playing to the sink now, as `pactl list short sink-inputs` lists them.
    int SinkInputs() const;

    // Records the sink's monitor until StopRecording, reading it as it comes.
    void StartRecording();
    // The samples recorded, in -1..1.
    std::vector<float> StopRecording();
    // How many samples have been recorded so far.
    long long Recorded() const { return frames_; }
    // When recorded sample 0 sounded, at the latest: each chunk read bounds it, the
    // earliest bound counts. An onset measured from it is never earlier than it was.
    SteadyClock::time_point FirstSample() const;

private:
    void read(int fd);

    QString problem_;
    QByteArray folder_;
    QByteArray address_;
    int server_ = -1;
    int recorder_ = -1;
    std::thread reader_;
    mutable std::mutex mutex_;
    std::vector<float> samples_;
    std::atomic<long long> frames_ = 0;
    SteadyClock::time_point firstSample_ = SteadyClock::time_point::max();
};

// The moments (seconds from sample 0) at which sound begins after at least quietMs of
// quiet: the first sample above threshold in the first 2 ms window whose RMS exceeds it.
std::vector<double> Onsets(const std::vector<float>& samples, int rate, double threshold = 0.02,
                           int quietMs = 80);
