/*
 * Frees the loading room's assets step by step, with the release table as the plan and the
 * caller's counter as the only progress kept. Each call runs one step, either destroying streams
 * through the sound globals or putting sprites on the placeholder.
 */
#include "assets/pack_release.hpp"

#include <cmath>

#include "assets/pack_binding.hpp"
#include "assets/sound_globals.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

bool kept(std::string_view name) {
    for (const std::string& k : release_table().kept_sounds)
        if (k == name) return true;
    return false;
}

void destroy_streams() {
    platform::Audio* audio = platform::World::has_current() ? &platform::World::current().audio() : nullptr;
    for (const SoundGlobal& g : sound_globals()) {
        if (kept(g.name)) continue;
        // Without a current world there is no audio to ask, yet the slot is still emptied below.
        if (audio != nullptr && *g.slot != platform::no_sound) audio->stream_destroy(*g.slot);
        *g.slot = platform::no_sound;
    }
}

}  // namespace

std::span<const ReleaseStep> pack_release_steps() { return release_table().steps; }

const std::vector<std::string>& sound_globals_kept_by_release() { return release_table().kept_sounds; }

void sc_load_null(double& cont) {
    const std::vector<ReleaseStep>& steps = release_table().steps;
    // The range test is negated so that a NaN counter, which fails every comparison, returns too.
    // 2.5 is in range but differs from its floor 2, so it also returns.
    if (!(cont >= 0 && cont < static_cast<double>(steps.size())) || cont != std::floor(cont)) return;
    const ReleaseStep& step = steps[static_cast<std::size_t>(cont)];
    if (step.streams) destroy_streams();
    for (const std::string& sprite : step.sprites) load_file_sprite_null(std::string_view(sprite));
    cont += 1;
}

}  // namespace game
