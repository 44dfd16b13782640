// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The show's sound: one more listener of the game watch, playing a cue at each moment that has one.
#include "sound/ShowSound.h"

#include "watch/GameWatch.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace sound {

namespace {
constexpr int lastSeconds = 10;
}

ShowSound::ShowSound(watch::GameWatch& watch, QString settingsPath)
    : settingsPath_(std::move(settingsPath)) {
    connect(&watch, &watch::GameWatch::gameStarted, this, [this] { heard(Cue::GameStart); });
    connect(&watch, &watch::GameWatch::clueOpened, this, [this] { heard(Cue::ClueOpened); });
    connect(&watch, &watch::GameWatch::columnWon, this, [this](int, Team team) {
        heard(team == Team::Blue ? Cue::ColumnBlue : Cue::ColumnRed);
    });
    connect(&watch, &watch::GameWatch::finalWon, this, [this] { heard(Cue::FinalWon); });
    connect(&watch, &watch::GameWatch::tick, this, [this](int secondsLeft) {
        if (secondsLeft >= 1 && secondsLeft <= lastSeconds)
            heard(Cue::Tick);
    });
    connect(&watch, &watch::GameWatch::timeUp, this, [this] { heard(Cue::TimeUp); });
    // The watch tells a move's events first, then the board: the move is whole then.
    connect(&watch, &watch::GameWatch::boardChanged, this, [this] { moveWhole(); });
}

ShowSound::~ShowSound() = default;

void ShowSound::Prepare() {
    if (!On())
        return; // nothing of the sound's is made while it is off
    for (Cue cue : AllCues) {
        if (!cues_[cue])
            cues_[cue] = std::make_shared<const Samples>(Synthesize(cue));
    }
    if (!output_.IsOpen()) {
        output_.Open();
        emit statusChanged();
    }
}

SoundSettings& ShowSound::settings() {
    if (!settings_) {
        settings_ = LoadSoundSettings(settingsPath_);
        output_.SetVolume(settings_->volume / 100.0);
    }
    return *settings_;
}

bool ShowSound::On() {
    return settings().on;
}

int ShowSound::Volume() {
    return settings().volume;
}

void ShowSound::SetOn(bool on) {
    if (settings().on == on)
        return;
    settings_->on = on;
    saveProblem_ = SaveSoundSettings(settingsPath_, *settings_);
    applyOutput();
    emit statusChanged();
}

void ShowSound::SetVolume(int percent) {
    percent = std::clamp(percent, 0, 100);
    if (settings().volume == percent)
        return;
    settings_->volume = percent;
    output_.SetVolume(percent / 100.0);
    saveProblem_ = SaveSoundSettings(settingsPath_, *settings_);
    emit statusChanged();
}

// Switched on, the output opens at once (or says why it cannot); switched off, it closes.
void ShowSound::applyOutput() {
    if (settings().on)
        output_.Open();
    else
        output_.Close();
}

QString ShowSound::Status() {
    QString status;
    if (!On())
        status = QStringLiteral("Zvuk: iskljucen");
    else if (!output_.Problem().isEmpty())
        status = QStringLiteral("Zvuk: nema izlaza");
    else
        status = QStringLiteral("Zvuk: ukljucen, %1 %").arg(Volume());
    if (!saveProblem_.isEmpty())
        status += QStringLiteral(", ne pamti se");
    return status;
}

QString ShowSound::StatusDetail() {
    QStringList details;
    if (On() && !output_.Problem().isEmpty())
        details << output_.Problem() + QStringLiteral("; igra tece tiho");
    if (!saveProblem_.isEmpty())
        details << QStringLiteral("podesavanje se ne pamti: ") + saveProblem_;
    return details.join(QStringLiteral("\n"));
}

void ShowSound::heard(Cue cue) {
    pending_.push_back(cue);
}

// The final solution won drowns the columns the same move gives.
void ShowSound::moveWhole() {
    std::vector<Cue> cues = std::exchange(pending_, {});
    if (std::find(cues.begin(), cues.end(), Cue::FinalWon) != cues.end())
        std::erase_if(cues,
                      [](Cue cue) { return cue == Cue::ColumnBlue || cue == Cue::ColumnRed; });
    for (Cue cue : cues)
        play(cue);
}

void ShowSound::play(Cue cue) {
    if (!settings().on)
        return;
    std::shared_ptr<const Samples>& samples = cues_[cue];
    if (!samples)
        samples = std::make_shared<const Samples>(Synthesize(cue));
    emit cueDue(cue);
    const QString problemBefore = output_.Problem();
    output_.Play(samples);
    if (output_.Problem() != problemBefore)
        emit statusChanged();
}

} // namespace sound
