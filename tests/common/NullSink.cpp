// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A sound server of the test's own with one null sink, and a timed recording of what it plays.
#include "NullSink.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Starts a program that gets SIGTERM when this process ends, its stdout to outFd (or a
// log file); its pid, or -1.
pid_t spawn(const QStringList& arguments, const QByteArray& home, int outFd, const char* log) {
    // The byte arrays hold the argument text that argv points into, so they must stay alive, and
    // unresized, until the exec.
    std::vector<QByteArray> words;
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // Its environment made before the fork: the child only duplicates and execs.
    QByteArray homeVar = "HOME=" + home, runtimeVar = "XDG_RUNTIME_DIR=" + home;
    // The inherited variables are copied as pointers, leaving out HOME and XDG_RUNTIME_DIR so that
    // the two pointing at the temporary folder are the only ones.
    std::vector<char*> envp;
    for (char** variable = environ; *variable; ++variable) {
        if (std::strncmp(*variable, "HOME=", 5) != 0 &&
            std::strncmp(*variable, "XDG_RUNTIME_DIR=", 16) != 0)
            envp.push_back(*variable);
    }
    envp.push_back(homeVar.data());
    envp.push_back(runtimeVar.data());
    envp.push_back(nullptr);
    const int logFd = open(log, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        // If the parent died before prctl took effect, the death signal would never come;
        // comparing the parent's pid catches that and ends the child.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(127);
        dup2(outFd >= 0 ? outFd : logFd, STDOUT_FILENO);
        dup2(logFd, STDERR_FILENO);
        // _exit after a failed exec skips the exit handlers and stdio buffers the fork copied from
        // the parent.
        execvpe(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    if (logFd >= 0)
        close(logFd);
    return pid;
}

void end(int pid) {
    // A -1 from a failed fork must not reach kill, where it would signal every process the user
    // may signal; waitpid then reaps the child.
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

} // namespace

NullSink::NullSink() {
    char folder[] = "/tmp/zaz-sound.XXXXXX";
    if (!mkdtemp(folder)) {
        problem_ = QStringLiteral("no temporary folder");
        return;
    }
    folder_ = folder;
    // The socket the server is told to open below; pactl and parec reach it with -s.
    address_ = "unix:" + folder_ + "/native";
    // -n skips the default configuration, so the server holds just the null sink "zaz", mono at
    // Rate, and a socket that lets any client in.
    server_ = spawn({QStringLiteral("pulseaudio"), QStringLiteral("-n"),
                     QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                     QStringLiteral("--use-pid-file=no"), QStringLiteral("-L"),
                     QStringLiteral("module-null-sink sink_name=zaz rate=%1 channels=1").arg(Rate),
                     QStringLiteral("-L"),
                     QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=%1/native")
                         .arg(QString::fromLocal8Bit(folder_))},
                    folder_, -1, (folder_ + "/server.log").constData());
    // Polls until the server answers, for ten seconds at most.
    for (int i = 0; i < 200; ++i) {
        QProcess pactl;
        pactl.start(
            QStringLiteral("pactl"),
            {QStringLiteral("-s"), QString::fromLocal8Bit(address_), QStringLiteral("info")});
        // Returning here leaves problem_ empty; each attempt waits up to two seconds for pactl.
        if (pactl.waitForFinished(2000) && pactl.exitStatus() == QProcess::NormalExit &&
            pactl.exitCode() == 0)
            return;
        QThread::msleep(50);
    }
    QFile log(QString::fromLocal8Bit(folder_ + "/server.log"));
    log.open(QIODevice::ReadOnly);
    problem_ = QStringLiteral("the sound server does not answer: ") +
               QString::fromLocal8Bit(log.readAll());
}

NullSink::~NullSink() {
    // Stopping first joins the reader thread, which uses this object's members.
    if (recorder_ > 0)
        StopRecording();
    end(server_);
    if (!folder_.isEmpty())
        QDir(QString::fromLocal8Bit(folder_)).removeRecursively();
}

int NullSink::SinkInputs() const {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"),
                {QStringLiteral("-s"), QString::fromLocal8Bit(address_), QStringLiteral("list"),
                 QStringLiteral("short"), QStringLiteral("sink-inputs")});
    pactl.waitForFinished(5000);
    // The short listing has one line per sink input; when pactl fails, its empty output counts as
    // none.
    return int(pactl.readAllStandardOutput().count('\n'));
}

void NullSink::StartRecording() {
    int pipeFds[2];
    // O_CLOEXEC keeps both ends out of the child; dup2 there gives the write end a new descriptor
    // as stdout without the flag.
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return;
    samples_.clear();
    frames_ = 0;
    firstSample_ = SteadyClock::time_point::max();
    // Records the sink's monitor, which carries what the null sink plays, as raw signed 16-bit
    // mono at Rate.
    recorder_ =
        spawn({QStringLiteral("parec"), QStringLiteral("-s"), QString::fromLocal8Bit(address_),
               QStringLiteral("-d"), QStringLiteral("zaz.monitor"), QStringLiteral("--raw"),
               QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(Rate),
               QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=5")},
              folder_, pipeFds[1], (folder_ + "/recorder.log").constData());
    // Closing the parent's write end lets read see the end of the file once parec exits.
    close(pipeFds[1]);
    reader_ = std::thread([this, fd = pipeFds[0]] { read(fd); });
}

// Each chunk as it comes: its last sample sounded before it was read.
void NullSink::read(int fd) {
    std::int16_t chunk[96];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got <= 0)
            break;
        const auto now = SteadyClock::now();
        std::lock_guard lock(mutex_);
        for (ssize_t i = 0; i < got / 2; ++i)
            samples_.push_back(float(chunk[i]) / 32768.0f);
        frames_ = (long long)samples_.size();
        // At 48000 a second, 960 samples put the last one 959/48000 s, about 20 ms, after the
        // first; now minus that estimates the first sample's time, and the minimum keeps the chunk
        // that was read least late.
        const auto lastSampleAt = std::chrono::duration_cast<SteadyClock::duration>(
            std::chrono::duration<double>(double(samples_.size() - 1) / Rate));
        firstSample_ = std::min(firstSample_, now - lastSampleAt);
    }
    close(fd);
}

std::vector<float> NullSink::StopRecording() {
    // Ending parec closes the pipe's write end, so the reader's read returns zero and its thread
    // can be joined.
    end(recorder_);
    recorder_ = -1;
    if (reader_.joinable())
        reader_.join();
    std::lock_guard lock(mutex_);
    return samples_;
}

SteadyClock::time_point NullSink::FirstSample() const {
    std::lock_guard lock(mutex_);
    return firstSample_;
}

std::vector<double> Onsets(const std::vector<float>& samples, int rate, double threshold,
                           int quietMs) {
    // Windows of 2 ms: at 48000 a second, 96 samples; a quietMs of 100 needs 50 quiet windows.
    const std::size_t window = std::size_t(rate / 500);
    const std::size_t quietWindows = std::size_t(quietMs / 2);
    std::vector<double> onsets;
    // Starting as quiet lets a sound at the very beginning count as an onset.
    std::size_t quietFor = quietWindows;
    for (std::size_t start = 0; start + window <= samples.size(); start += window) {
        double sum = 0;
        for (std::size_t i = start; i < start + window; ++i)
            sum += double(samples[i]) * samples[i];
        const double rms = std::sqrt(sum / double(window));
        // A window between the two levels (a cue's first or last milliseconds) neither
        // begins a sound nor counts as quiet.
        if (rms > threshold) {
            if (quietFor >= quietWindows) {
                std::size_t first = start;
                // An RMS above the threshold means some sample in the window exceeds it, so this
                // loop stays inside the window and finds the first loud sample.
                while (std::abs(samples[first]) <= threshold)
                    ++first;
                onsets.push_back(double(first) / rate);
            }
            quietFor = 0;
        } else if (rms < threshold / 2) {
            ++quietFor;
        }
    }
    return onsets;
}
