/*
 * Keeps one table of names and slot addresses, built from the globals' macro list on first use and
 * lengthened as kinds add sounds. Lookups and the release loops read that table, while the added
 * names and slots live in a deque beside it.
 */
#include "assets/sound_globals.hpp"

#include <deque>
#include <string>
#include <vector>

#include "core/globals.hpp"

namespace game {
namespace {

struct KindSound {
    std::string name;
    platform::SoundId slot = platform::no_sound;
};

std::vector<SoundGlobal>& table() {
#define SOUND_GLOBAL(kind, name, value) SoundGlobal{#name, &global.name},
// Expands to nothing, so array entries of the list get no row here.
#define SOUND_GLOBAL_ARRAY(kind, first, last, name, value)
    static std::vector<SoundGlobal> all{GLOBALS_SOUND_STREAMS(SOUND_GLOBAL, SOUND_GLOBAL_ARRAY)};
#undef SOUND_GLOBAL
#undef SOUND_GLOBAL_ARRAY
    return all;
}

// A deque keeps each name and slot in place as more are added.
std::deque<KindSound>& kind_sounds() {
    static std::deque<KindSound> sounds;
    return sounds;
}

}  // namespace

std::span<const SoundGlobal> sound_globals() { return table(); }

platform::SoundId* find_sound_global(std::string_view name) {
    for (const SoundGlobal& g : table())
        if (g.name == name) return g.slot;
    return nullptr;
}

platform::SoundId* add_kind_sound(std::string_view name) {
    if (platform::SoundId* slot = find_sound_global(name)) return slot;
    KindSound& added = kind_sounds().emplace_back(KindSound{std::string(name)});
    // The row's name must view the deque's string, since the caller's text may be gone later.
    // Growing the vector can move its rows, so a span taken from sound_globals() earlier must not
    // be used afterwards.
    table().push_back({added.name, &added.slot});
    return &added.slot;
}

void reset_kind_sounds() {
    for (KindSound& s : kind_sounds()) s.slot = platform::no_sound;
}

}  // namespace game
