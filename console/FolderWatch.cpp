// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tells which entries of a folder changed, by name, as they change.
#include "console/FolderWatch.h"

#include <QFile>
#include <QFileSystemWatcher>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace console {

namespace {
// IN_ONLYDIR makes the watch fail on a path that is not a folder, which leads to the fallback; the
// two SELF events let readEvents notice when the folder itself goes.
constexpr std::uint32_t watchedEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                        IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF |
                                        IN_MOVE_SELF | IN_ONLYDIR;
}

FolderWatch::FolderWatch(const QString& folder, std::function<void(const QString&)> changed,
                         std::function<void()> lost)
    : changed_(std::move(changed)), lost_(std::move(lost)) {
    // Non-blocking, so that readEvents' loop stops on an empty queue instead of stalling the event
    // loop.
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ >= 0 &&
        inotify_add_watch(fd_, QFile::encodeName(folder).constData(), watchedEvents) >= 0) {
        notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
        connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { readEvents(); });
        return;
    }
    // Without inotify (its limits reached) the folder is only known to have changed.
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
    // directoryChanged carries no entry names, so each change is told as lost.
    fallback_ = std::make_unique<QFileSystemWatcher>(QStringList{folder});
    connect(fallback_.get(), &QFileSystemWatcher::directoryChanged, this, [this] { lost_(); });
}

FolderWatch::~FolderWatch() {
    // The notifier goes first, so it stops watching before its descriptor is closed.
    notifier_.reset();
    if (fd_ >= 0)
        close(fd_);
}

void FolderWatch::readEvents() {
    // Aligned so events can be read in place; one read may hold many events.
    alignas(inotify_event) std::array<char, 16384> buffer;
    for (;;) {
        const ssize_t length = read(fd_, buffer.data(), buffer.size());
        if (length < 0 && errno == EINTR)
            continue;
        if (length <= 0)
            return;
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            // Each record is the fixed header plus len bytes of name, so len 16 moves on by
            // sizeof(inotify_event) + 16.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            // After any of these the names can no longer be trusted; a record with len 0 names no
            // entry.
            if (event->mask & (IN_Q_OVERFLOW | IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED))
                lost_();
            else if (event->len > 0)
                changed_(QFile::decodeName(event->name));
        }
    }
}

} // namespace console
