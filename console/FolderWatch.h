// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tells which entries of a folder changed, by name, as they change.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QFileSystemWatcher;
class QSocketNotifier;

namespace console {

// Watches one folder: a file made, written, closed, renamed, removed or given other
// permissions is told by its name; when the names cannot be told (too many changes at
// once, the folder itself moved or gone, no inotify) the watch says so and the caller
// looks at the whole folder again. One watch for the folder, none per file.
class FolderWatch : public QObject {
public:
    FolderWatch(const QString& folder, std::function<void(const QString& name)> changed,
                std::function<void()> lost);
    ~FolderWatch() override;

private:
    void readEvents();

    std::function<void(const QString&)> changed_;
    std::function<void()> lost_;
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::unique_ptr<QFileSystemWatcher> fallback_;
};

} // namespace console
