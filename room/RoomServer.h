// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The show in the room: the server that follows the game watch for the room's browsers and the
// remote.
#pragma once

#include "room/RoomSettings.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

namespace watch {
class GameWatch;
}

namespace room {

// One more listener of the game watch. While on, it listens at the chosen address and
// port alone and serves the audience's page (/) with its socket (/ws), which receives
// the audience's face whole on connecting and after each change and nothing else; and
// the remote (/daljinski), whose socket (/ws/daljinski) must send the key as its first
// message within two seconds, then receives the quiz master's face and plays the board
// through its own controls. While off, no socket of it is open. Make it after the watch
// and destroy it before.
class RoomServer : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype MaxMessageBytes = 4096;
    static constexpr int MaxMessagesPerSecond = 20;
    // A socket with this much unsent is left out until it has room again, and closed
    // when it has none for SlowReaderSeconds.
    static constexpr qint64 MaxQueuedBytes = 64 * 1024;
    static constexpr int SlowReaderSeconds = 10;
    static constexpr int KeySeconds = 2;

    explicit RoomServer(watch::GameWatch& watch);
    ~RoomServer() override;

    // Listens as the settings say (port 0: any free one); false, with the reason in
    // Problem(), when it cannot.
    bool Start(const RoomSettings& settings);
    void Stop();
    bool Running() const;
    QString Problem() const { return problem_; }

    // The audience's address and the remote's, key included; empty while off.
    QString AudienceUrl() const;
    QString RemoteUrl() const;

    int Viewers() const;
    int Remotes() const;

    // A new key for the remote: every socket, the remote's and the audience's, is closed,
    // and the old key opens nothing any more.
    void NewKey();

signals:
    void countsChanged();
    void runningChanged();

private:
    struct Private;
    std::unique_ptr<Private> d_;
    QString problem_;
};

} // namespace room
