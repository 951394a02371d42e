// Plays nothing but keeps track of what would be playing, so game logic that asks is_playing runs the same.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/audio/audio.hpp"

namespace platform {
namespace {

// How long a one-shot sound "plays" on the null device.
constexpr int one_shot_frames = 30;

class NullAudio final : public Audio {
public:
    EmitterId create_emitter() override {
        // A new emitter starts at full gain, and its id is its index, so the first one is 0.
        gains_.push_back(1.0);
        return static_cast<EmitterId>(gains_.size() - 1);
    }
    void set_emitter_gain(EmitterId emitter, double gain) override {
        // Clamping alone would let a NaN through, so a gain that isn't finite becomes 0. An
        // unknown emitter is ignored.
        if (valid_emitter(emitter)) gains_[emitter] = std::isfinite(gain) ? std::clamp(gain, 0.0, 1.0) : 0.0;
    }
    double emitter_gain(EmitterId emitter) const override { return valid_emitter(emitter) ? gains_[emitter] : 0.0; }

    SoundId stream_create(const std::string& ogg_path) override {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(ogg_path, ec)) return no_sound;
        streams_.push_back(true);
        return static_cast<SoundId>(streams_.size());  // ids start at 1: 0 is "none"
    }
    void stream_destroy(SoundId sound) override {
        if (!sound_exists(sound)) return;
        // Its voices have to go first, or is_playing() would go on reporting a destroyed stream
        // until they ran out. The slot stays in place, marked false, so later ids don't shift.
        stop(sound);
        streams_[sound - 1] = false;
    }
    bool sound_exists(SoundId sound) const override {
        // The range is checked before the index, so 0, negative and too large ids give false
        // without touching the vector.
        return sound > 0 && sound <= static_cast<int>(streams_.size()) && streams_[sound - 1];
    }

    PlayId play(EmitterId emitter, SoundId sound, bool loop) override {
        if (!valid_emitter(emitter) || !sound_exists(sound)) return 0;
        // The counter is raised before use, so real plays start at 1 and the 0 returned above
        // can't be mistaken for one.
        playing_.push_back({++last_play_, sound, loop ? -1 : one_shot_frames});
        return last_play_;
    }
    bool is_playing(SoundId sound) const override {
        return std::any_of(playing_.begin(), playing_.end(), [&](const Voice& v) { return v.sound == sound; });
    }
    void stop(SoundId sound) override {
        std::erase_if(playing_, [&](const Voice& v) { return v.sound == sound; });
    }
    void stop_all() override { playing_.clear(); }

    void update(int frames_elapsed) override {
        if (frames_elapsed <= 0) return;
        // Looping voices hold -1, so they are neither counted down here nor erased below. A
        // one-shot of 30 given two updates of 20 goes to 10, then to 0, and is dropped.
        for (Voice& v : playing_)
            if (v.frames_left > 0) v.frames_left = std::max(0, v.frames_left - frames_elapsed);
        std::erase_if(playing_, [](const Voice& v) { return v.frames_left == 0; });
    }

private:
    struct Voice {
        PlayId id;
        SoundId sound;
        int frames_left;  // -1 while looping
    };
    bool valid_emitter(EmitterId e) const { return e >= 0 && e < static_cast<int>(gains_.size()); }

    std::vector<double> gains_;
    std::vector<bool> streams_;  // index = id - 1; ids are never reused
    std::vector<Voice> playing_;
    PlayId last_play_ = 0;
};

}  // namespace

std::unique_ptr<Audio> make_null_audio() { return std::make_unique<NullAudio>(); }

}  // namespace platform
