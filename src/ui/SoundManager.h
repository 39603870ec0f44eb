#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "ui/FXConstant.h"

namespace glimmora {

/// Plays effects and music by the ids of `FXConstant`. An id that has no sound is ignored.
class SoundManager final : public Service<SoundManager> {
public:
    /// Effects overlap. Keep the handle only to cut this one short.
    Sound playFX(std::string_view id);
    /// The same, but the effect also ends with `owner`.
    Sound playFX(std::string_view id, const Owner& owner);
    /// Ends the long effects; with `all`, also the latest short effect and the counting loop.
    void stopFX(bool all = false);

    /// Starts the counting loop, which outlasts page switches.
    void counting();
    void stopManual();

    /// Replaces the music, unless this track is the current one.
    void playBGM(std::string_view id);
    void stopBGM();
    /// The id of the current track, heard or waiting for `resume()`; empty when there is none.
    const std::string& music() const { return _musicId; }

    /// Stops the music and the effects, and holds back any track asked for meanwhile.
    void pause();
    /// Starts the current track from its beginning.
    void resume();

private:
    void startMusic();

    Sound _latestShort;
    std::vector<Sound> _longEffects;
    Sound _counting;
    Sound _music;
    std::string _musicId;
    bool _paused = false;
    Owner _owner;
};

}  // namespace glimmora
