// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one audio output of the show: a long-lived sink the mixer's cues are pushed to.
#include "sound/SoundOutput.h"

#include "sound/Cues.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <csignal>

namespace sound {

namespace {

constexpr int bytesPerFrame = 2; // mono, 16 bits
constexpr int feedEveryMs = 5;

// Under a file size limit, the sound server's client library, sizing its shared memory
// as it connects, would end the program with SIGXFSZ; ignored meanwhile, the call fails
// with EFBIG and the library uses private memory instead.
class SizeLimitIgnored {
public:
    SizeLimitIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &before_);
    }
    ~SizeLimitIgnored() { sigaction(SIGXFSZ, &before_, nullptr); }
    SizeLimitIgnored(const SizeLimitIgnored&) = delete;
    SizeLimitIgnored& operator=(const SizeLimitIgnored&) = delete;

private:
    struct sigaction before_ {};
};

// While the output opens, the sound server's client keeps its complaints ("no server")
// off the terminal: the console's status line says what became of the sound.
class ServerComplaintsQuiet {
public:
    ServerComplaintsQuiet() { before = qInstallMessageHandler(&pass); }
    ~ServerComplaintsQuiet() { qInstallMessageHandler(before); }
    ServerComplaintsQuiet(const ServerComplaintsQuiet&) = delete;
    ServerComplaintsQuiet& operator=(const ServerComplaintsQuiet&) = delete;

private:
    static void pass(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.startsWith(QLatin1String("PulseAudioService")) && before)
            before(type, context, message);
    }
    static inline QtMessageHandler before = nullptr;
};

} // namespace

SoundOutput::SoundOutput() {
    feeder_.setTimerType(Qt::PreciseTimer);
    feeder_.setInterval(feedEveryMs);
    connect(&feeder_, &QTimer::timeout, this, [this] { feed(); });
}

SoundOutput::~SoundOutput() {
    Close();
}

bool SoundOutput::Open() {
    if (sink_)
        return true;
    if (tried_)
        return false; // failed already: tried again only after a Close
    tried_ = true;
    const SizeLimitIgnored connecting;
    const ServerComplaintsQuiet quiet;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        problem_ = QStringLiteral("nema zvucnog izlaza");
        return false;
    }
    QAudioFormat format;
    format.setSampleRate(CueSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        problem_ = QStringLiteral("izlaz %1 ne prima zvuk igre").arg(device.description());
        return false;
    }
    sink_ = std::make_unique<QAudioSink>(device, format);
    problem_.clear();
    return true;
}

void SoundOutput::Close() {
    stopStream();
    sink_.reset();
    tried_ = false;
}

void SoundOutput::Play(std::shared_ptr<const Samples> cue) {
    if (!Open())
        return;
    mixer_.Start(std::move(cue));
    quiet_.invalidate();
    if (!io_) {
        // Set at each start: Qt keeps the size the server granted the last stream, which
        // it rounds down, so that the buffer would shrink run after run.
        sink_->setBufferSize(qsizetype(CueSampleRate) * bytesPerFrame * LeadMs / 1000);
        io_ = sink_->start();
        if (!io_) {
            problem_ = QStringLiteral("izlaz se ne moze otvoriti");
            return;
        }
        problem_.clear();
        feeder_.start();
    }
    feed();
}

// Tops the sink's buffer up with the mix, silence between cues, until the output has
// been quiet for QuietMs.
void SoundOutput::feed() {
    if (!io_)
        return;
    if (!mixer_.Playing()) {
        if (!quiet_.isValid())
            quiet_.start();
        else if (quiet_.elapsed() >= QuietMs)
            return stopStream();
    }
    const qsizetype frames = sink_->bytesFree() / bytesPerFrame;
    if (frames <= 0)
        return;
    const std::vector<std::int16_t> mix = mixer_.Mix(std::size_t(frames));
    io_->write(reinterpret_cast<const char*>(mix.data()), qint64(mix.size()) * bytesPerFrame);
}

void SoundOutput::stopStream() {
    feeder_.stop();
    io_ = nullptr;
    if (sink_)
        sink_->stop();
}

} // namespace sound
