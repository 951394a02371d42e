/*
 * Opens and releases streams through a slot reference, consulting the sound globals so that a
 * stream held twice is destroyed only with its last holder.
 */
#include "assets/sound_streams.hpp"

#include <filesystem>

#include "assets/sound_globals.hpp"
#include "platform/io/files.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

// Slots are told apart by address and streams by value, so the slot being released does not count
// as its own sharer.
bool shared_with_another(const platform::SoundId& slot) {
    for (const SoundGlobal& g : sound_globals())
        if (g.slot != &slot && *g.slot == slot) return true;
    return false;
}

}  // namespace

void release_sound_stream(platform::SoundId& slot) {
    if (slot == platform::no_sound) return;
    if (platform::World::has_current() && !shared_with_another(slot)) {
        platform::Audio& audio = platform::World::current().audio();
        if (audio.is_playing(slot)) audio.stop(slot);
        audio.stream_destroy(slot);
    }
    slot = platform::no_sound;
}

void open_sound_stream(platform::SoundId& slot, std::string_view file) {
    // Done before anything can fail, so a failed open leaves the slot empty and not on the old
    // stream.
    release_sound_stream(slot);
    if (!platform::World::has_current()) return;
    const std::filesystem::path path = platform::working_directory().path_of(file);
    if (!path.empty()) slot = platform::World::current().audio().stream_create(path.string());
}

}  // namespace game
