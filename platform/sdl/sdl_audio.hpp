#pragma once
// The Audio on SDL_mixer.
#include <memory>

#include "platform/audio/audio.hpp"

namespace platform::sdl {

// Opens the audio device; null when there is none (the caller then uses make_null_audio()). One at a time;
// destroy it before SDL quits.
std::unique_ptr<Audio> make_sdl_audio();

}  // namespace platform::sdl
