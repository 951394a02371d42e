#pragma once
// Sound: two emitters (effects and music) whose gain is set every frame, one-shot and looping sounds, and
// streams opened on OGG files at run time. The null device plays nothing but keeps track of what plays.
#include <memory>
#include <string>

namespace platform {

using SoundId = int;  // 0 = none, as the game's sound globals expect
using EmitterId = int;
using PlayId = int;  // one playing instance of a sound
constexpr SoundId no_sound = 0;

class Audio {
public:
    virtual ~Audio() = default;

    virtual EmitterId create_emitter() = 0;
    virtual void set_emitter_gain(EmitterId emitter, double gain) = 0;
    virtual double emitter_gain(EmitterId emitter) const = 0;

    // A stream on an OGG file; no_sound when the file cannot be opened.
    virtual SoundId stream_create(const std::string& ogg_path) = 0;
    virtual void stream_destroy(SoundId sound) = 0;
    virtual bool sound_exists(SoundId sound) const = 0;

    virtual PlayId play(EmitterId emitter, SoundId sound, bool loop) = 0;
    virtual bool is_playing(SoundId sound) const = 0;
    virtual void stop(SoundId sound) = 0;
    virtual void stop_all() = 0;

    // Called once a frame so that the null device can end one-shot sounds.
    virtual void update(int frames_elapsed) = 0;
};

std::unique_ptr<Audio> make_null_audio();

}  // namespace platform
