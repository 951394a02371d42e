/*
 * Turns an interface sound number into its stream and plays or queries it through the current
 * world's audio. Both calls go through bound(), which answers no_sound for a number out of range
 * or when no world exists, so World::current() is not reached then.
 */
#include "core/ui_sound.hpp"

#include "core/globals.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

platform::SoundId bound(int n) {
    if (n < 0 || n >= ui_sound_count || !platform::World::has_current()) return platform::no_sound;
    return ui_sound_streams()[static_cast<std::size_t>(n)];
}

}  // namespace

std::array<platform::SoundId, ui_sound_count>& ui_sound_streams() {
    static std::array<platform::SoundId, ui_sound_count> streams{};
    return streams;
}

void play_ui_sound(int n) {
    const platform::SoundId sound = bound(n);
    if (sound != platform::no_sound) platform::World::current().audio().play(global.sfx, sound, false);
}

bool ui_sound_playing(int n) {
    const platform::SoundId sound = bound(n);
    return sound != platform::no_sound && platform::World::current().audio().is_playing(sound);
}

}  // namespace game
