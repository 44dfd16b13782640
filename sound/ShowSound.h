// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The show's sound: one more listener of the game watch, playing a cue at each moment that has one.
#pragma once

#include "board/Team.h"
#include "sound/Cues.h"
#include "sound/Mixer.h"
#include "sound/SoundOutput.h"
#include "sound/SoundSettings.h"

#include <QObject>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace watch {
class GameWatch;
}

namespace sound {

// Listens to the game watch from its construction and plays, once each move is whole:
// the start of a game, a clue opened, a column won (the team's cue), the final solution won
// (alone, also when the same move gives columns), each of the last ten seconds, the time
// run out. Its switch and volume are read from their file when first needed and written
// at each change. With sound off no audio device is opened; where there is none, the game
// goes on silent and Status() says so in one line. Make it after the watch.
class ShowSound : public QObject {
    Q_OBJECT

public:
    explicit ShowSound(watch::GameWatch& watch, QString settingsPath = SoundSettingsPath());
    ~ShowSound() override;

    // With the sound on, draws the cues and opens the output: for the moments the program
    // waits after the board's first paint, so that the first cue need not.
    void Prepare();

    bool On();
    void SetOn(bool on);
    int Volume();
    void SetVolume(int percent);
    // One short line for the quiz master: on (with the volume), off, or without an output.
    QString Status();
    // Why there is no sound, or the setting is not kept; empty when all is well.
    QString StatusDetail();

signals:
    void statusChanged();
    // A cue's moment, with the sound on, whether or not an output can play it.
    void cueDue(sound::Cue cue);

private:
    void heard(Cue cue);
    void moveWhole();
    void play(Cue cue);
    void applyOutput();
    SoundSettings& settings();

    QString settingsPath_;
    std::optional<SoundSettings> settings_;
    QString saveProblem_;
    SoundOutput output_;
    std::map<Cue, std::shared_ptr<const Samples>> cues_;
    std::vector<Cue> pending_; // the cues of the move on its way
};

} // namespace sound
