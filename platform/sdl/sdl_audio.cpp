/*
 * Plays sounds through SDL_mixer. Each emitter has its own block of channels, found from its id
 * alone, and play picks a channel within that block, so emitters never take channels from one
 * another. Loaded chunks are owned by sounds_, and a SoundId is a position in it plus one. No
 * table of running sounds is kept: is_playing and stop ask the mixer which channels hold the
 * chunk.
 */
#include "platform/sdl/sdl_audio.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/sdl_handles.hpp"

namespace platform::sdl {
namespace {

// Each emitter owns a group of mixer channels; its gain is the volume of those channels.
constexpr int channels_per_emitter = 16;

class SdlAudio final : public Audio {
public:
    // Drops the mixer's default channels, so that the only ones are those create_emitter adds.
    SdlAudio() { Mix_AllocateChannels(0); }
    ~SdlAudio() override {
        // The order matters: channels stop before their chunks are freed, and the chunks go while
        // the mixer is still open. Left to the member's own destructor, they would be freed after
        // Mix_CloseAudio.
        Mix_HaltChannel(-1);
        sounds_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    EmitterId create_emitter() override {
        const auto id = static_cast<EmitterId>(gains_.size());
        // Emitter 2 owns channels 32 to 47.
        const int first = id * channels_per_emitter;
        Mix_AllocateChannels(first + channels_per_emitter);
        Mix_GroupChannels(first, first + channels_per_emitter - 1, id);
        // The entry must exist before set_emitter_gain, which ignores ids beyond gains_.
        gains_.push_back(0);
        set_emitter_gain(id, 1.0);
        return id;
    }
    void set_emitter_gain(EmitterId emitter, double gain) override {
        if (!valid_emitter(emitter)) return;
        // NaN and infinities become silence, as clamp and lround could not handle a NaN.
        gains_[emitter] = std::isfinite(gain) ? std::clamp(gain, 0.0, 1.0) : 0.0;
        // A gain of 0.5 gives 64 of the mixer's 128.
        const int volume = static_cast<int>(std::lround(gains_[emitter] * MIX_MAX_VOLUME));
        for (int ch = emitter * channels_per_emitter; ch < (emitter + 1) * channels_per_emitter; ++ch)
            Mix_Volume(ch, volume);
    }
    double emitter_gain(EmitterId emitter) const override { return valid_emitter(emitter) ? gains_[emitter] : 0.0; }

    SoundId stream_create(const std::string& ogg_path) override {
        // Decodes the whole file into memory now, so playing it later needs no disk.
        ChunkPtr chunk{Mix_LoadWAV(ogg_path.c_str())};
        if (!chunk) return no_sound;
        sounds_.push_back(std::move(chunk));
        return static_cast<SoundId>(sounds_.size());  // ids start at 1: 0 is "none"
    }
    void stream_destroy(SoundId sound) override {
        if (!sound_exists(sound)) return;
        // Stopped while the chunk can still be matched by its address; the emptied slot stays, so
        // that other ids keep their meaning.
        stop(sound);
        sounds_[sound - 1].reset();
    }
    bool sound_exists(SoundId sound) const override { return chunk_of(sound) != nullptr; }

    PlayId play(EmitterId emitter, SoundId sound, bool loop) override {
        Mix_Chunk* chunk = chunk_of(sound);
        if (!valid_emitter(emitter) || !chunk) return 0;
        int channel = Mix_GroupAvailable(emitter);
        if (channel < 0) channel = Mix_GroupOldest(emitter);  // all busy: the oldest sound gives way
        if (channel < 0 || Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
        // Counts only plays that started, from 1, which leaves 0 to mean failure.
        return ++last_play_;
    }
    bool is_playing(SoundId sound) const override {
        Mix_Chunk* chunk = chunk_of(sound);
        if (!chunk) return false;
        // Every emitter's channels are searched, as one sound may play on several. Mix_Playing is
        // asked too because a finished channel still remembers its last chunk.
        for (int ch = 0; ch < channel_count(); ++ch)
            if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) return true;
        return false;
    }
    void stop(SoundId sound) override {
        Mix_Chunk* chunk = chunk_of(sound);
        if (!chunk) return;
        for (int ch = 0; ch < channel_count(); ++ch)
            if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) Mix_HaltChannel(ch);
    }
    void stop_all() override { Mix_HaltChannel(-1); }
    // The mixer runs from SDL's audio callback and needs no stepping here.
    void update(int) override {}

private:
    bool valid_emitter(EmitterId e) const { return e >= 0 && e < static_cast<int>(gains_.size()); }
    int channel_count() const { return static_cast<int>(gains_.size()) * channels_per_emitter; }
    // Null for 0, for ids out of range and for destroyed sounds, so callers need a single check.
    Mix_Chunk* chunk_of(SoundId sound) const {
        return sound > 0 && sound <= static_cast<int>(sounds_.size()) ? sounds_[sound - 1].get() : nullptr;
    }

    std::vector<double> gains_;
    std::vector<ChunkPtr> sounds_;  // index = id - 1; ids are never reused
    PlayId last_play_ = 0;
};

}  // namespace

std::unique_ptr<Audio> make_sdl_audio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Undoes the steps above in reverse, leaving SDL as it was for the caller's fallback.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<SdlAudio>();
}

}  // namespace platform::sdl
