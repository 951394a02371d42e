#pragma once
// Opening and releasing the stream a sound global holds. Every loader that opens a stream goes through here, so
// a global that still holds a stream gives it back first instead of losing it.
#include <string_view>

#include "platform/audio/audio.hpp"

namespace game {

// Stops and destroys the slot's stream (unless another sound global holds the same stream) and empties it.
void release_sound_stream(platform::SoundId& slot);
// A stream on the working directory's file into the slot, the stream it held released first; the slot is left
// empty when the file is missing or no world runs.
void open_sound_stream(platform::SoundId& slot, std::string_view file);

}  // namespace game
