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

// Every sound global, in declaration order.
std::span<const SoundGlobal> sound_globals();
// The global of that name; null when there is none.
platform::SoundId* find_sound_global(std::string_view name);

}  // namespace game
