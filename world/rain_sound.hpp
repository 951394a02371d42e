#pragma once
// The weather's and the water's looping sounds on the effects emitter. A sound global holds no_sound until a
// loader opens its stream: then there is nothing to start or stop.
#include "platform/audio/audio.hpp"

namespace game::weather {

void loop_unless_playing(platform::SoundId sound);
void stop_if_playing(platform::SoundId sound);
bool loading();  // a loading room runs

}  // namespace game::weather
