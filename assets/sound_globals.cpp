#include "assets/sound_globals.hpp"

#include <vector>

#include "core/globals.hpp"

namespace game {

std::span<const SoundGlobal> sound_globals() {
#define SOUND_GLOBAL(kind, name, value) SoundGlobal{#name, &global.name},
#define SOUND_GLOBAL_ARRAY(kind, first, last, name, value)
    static const std::vector<SoundGlobal> table{GLOBALS_SOUND_STREAMS(SOUND_GLOBAL, SOUND_GLOBAL_ARRAY)};
#undef SOUND_GLOBAL
#undef SOUND_GLOBAL_ARRAY
    return table;
}

platform::SoundId* find_sound_global(std::string_view name) {
    for (const SoundGlobal& g : sound_globals())
        if (g.name == name) return g.slot;
    return nullptr;
}

}  // namespace game
