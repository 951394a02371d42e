#pragma once
// The sound globals by name: each holds 0 or a stream on the OGG file of its own name.
#include <span>
#include <string_view>

#include "platform/audio/audio.hpp"

namespace game {

struct SoundGlobal {
    std::string_view name;  // without "global.", such as "sfx_hit"
    platform::SoundId* slot;
};

// Every sound global, in declaration order, then the kinds' sounds in the order they were added.
std::span<const SoundGlobal> sound_globals();
// A sound slot a kind owns, loaded and released with the globals under its name; the one already of that name
// when there is one. The slot stays where it is for the run.
platform::SoundId* add_kind_sound(std::string_view name);
// Puts every kind's sound back on platform::no_sound, as the start-up pass does with the globals.
void reset_kind_sounds();
// The global of that name; null when there is none.
platform::SoundId* find_sound_global(std::string_view name);

}  // namespace game
