/*
 * Starts or stops a loop only when its playing state has to change, so callers can ask on every
 * step without stacking copies or restarting a loop that already runs.
 */
#include "world/rain_sound.hpp"

#include "core/globals.hpp"
#include "platform/runtime/world.hpp"

namespace game::weather {

void loop_unless_playing(platform::SoundId sound) {
    platform::Audio& audio = platform::World::current().audio();
    if (sound != platform::no_sound && !audio.is_playing(sound)) audio.play(global.sfx, sound, true);
}

void stop_if_playing(platform::SoundId sound) {
    platform::Audio& audio = platform::World::current().audio();
    if (sound != platform::no_sound && audio.is_playing(sound)) audio.stop(sound);
}

bool loading() { return global.load == 1; }

}  // namespace game::weather
