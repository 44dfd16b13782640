// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound benchmark's baseline: a minimal Qt program that plays the game's cues through
// one QAudioSink, each from a QBuffer of its own, as Qt's own examples play a sound.
// Its sink has the game's small buffer. It prints "ready" once the sink is made, then plays
// cue K (the index in sound::AllCues) for each line "K" read from stdin; it ends at EOF.
// Run: baseline_sound    (PULSE_SERVER chooses the sound server)

#include "sound/Cues.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSocketNotifier>

#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<QByteArray> cues;
    for (sound::Cue cue : sound::AllCues) {
        QByteArray bytes;
        for (float sample : sound::Synthesize(cue)) {
            const auto value = qint16(sample * 32767);
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        }
        cues.push_back(bytes);
    }
    QAudioFormat format;
    format.setSampleRate(sound::CueSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    QAudioSink sink(QMediaDevices::defaultAudioOutput(), format);
    std::unique_ptr<QBuffer> buffer; // the cue playing
    std::printf("ready\n");
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[32] = {};
        const ssize_t got = read(STDIN_FILENO, line, sizeof line - 1);
        if (got <= 0) {
            app.quit();
            return;
        }
        const int index = std::atoi(line);
        if (index < 0 || index >= int(cues.size()))
            return;
        sink.stop();
        // Qt keeps the buffer the server granted last time, a little smaller at each start.
        sink.setBufferSize(sound::CueSampleRate * 2 * 30 / 1000);
        buffer = std::make_unique<QBuffer>();
        buffer->setData(cues[std::size_t(index)]);
        buffer->open(QIODevice::ReadOnly);
        sink.start(buffer.get());
    });
    return app.exec();
}
