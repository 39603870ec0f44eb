/*
 * Keeps the wanted track in `_musicId` apart from the playing one in `_music`, so that a pause can
 * silence the music without forgetting it. `playBGM` only notes the id while paused, and `resume`
 * starts whatever is noted by then. Effects are filed by kind as they start, which decides what
 * `stopFX` can end later.
 */
#include "ui/SoundManager.h"

namespace glimmora {
namespace {

constexpr SoundOptions MUSIC{.volume = 0.3, .plays = 10'000, .streamed = true};
constexpr SoundOptions COUNTING{.plays = 1'000};

}  // namespace

Sound SoundManager::playFX(std::string_view id) {
    return playFX(id, _owner);
}

Sound SoundManager::playFX(std::string_view id, const Owner& owner) {
    const auto* effect = FXConstant::findEffect(id);
    if (!effect) return {};

    auto sound = Audio::getInstance().play(owner, fileOf(*effect));
    // Only the newest handle is kept; an earlier short effect plays to its end, even on
    // `stopFX(true)`.
    if (effect->kind == FXConstant::Kind::Short) _latestShort = sound;
    if (effect->kind == FXConstant::Kind::Long) _longEffects.push_back(sound);
    return sound;
}

void SoundManager::stopFX(bool all) {
    if (all) {
        _latestShort.stop();
        stopManual();
    }
    for (auto& sound : _longEffects) sound.stop();
    _longEffects.clear();
}

void SoundManager::counting() {
    // The old loop must end before its handle is overwritten, or nothing here could stop it.
    stopManual();
    _counting = Audio::getInstance().play(_owner, FXConstant::fileOf({FXConstant::COUNT}), COUNTING);
}

void SoundManager::stopManual() {
    _counting.stop();
}

void SoundManager::playBGM(std::string_view id) {
    // An unknown id leaves the current track as it is.
    if (id == _musicId || !FXConstant::findTrack(id)) return;
    _musicId = id;
    if (!_paused) startMusic();
}

void SoundManager::stopBGM() {
    // Forgetting the id lets `playBGM` start the same track again.
    _musicId.clear();
    _music.stop();
}

void SoundManager::pause() {
    _paused = true;
    _music.stop();
    stopFX(true);
}

void SoundManager::resume() {
    _paused = false;
    startMusic();
}

/// When the track cannot be read, the one before it plays on.
void SoundManager::startMusic() {
    auto& audio = Audio::getInstance();
    const auto* track = FXConstant::findTrack(_musicId);
    if (!track || !audio.length(track->file)) return;

    _music.stop();
    _music = audio.play(_owner, track->file, MUSIC);
}

}  // namespace glimmora
