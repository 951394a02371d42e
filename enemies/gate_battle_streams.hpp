#pragma once
// The sounds and pictures a wave battle opens at its start and gives back: the four effect streams, the
// stream in global.bgm_stage_1, and the meter's three pictures from the "hud" pack.
#include <string_view>

#include "platform/audio/audio.hpp"

namespace game {

// A stream on the file of the working directory (the loading room extracted the sound pack there) into the
// slot; a stream the slot still holds is released first, so a battle started again opens none twice.
void open_battle_stream(platform::SoundId& slot, std::string_view file);
// Stops and releases the slot's stream; the slot is no_sound after.
void release_battle_stream(platform::SoundId& slot);

void open_effect_streams();
void release_effect_streams();

// The gate music in place of the stage music, when the stage music is playing.
void swap_in_gate_music();
// The stage music of the room's gate stream in place of whatever global.bgm_stage_1 holds, the gate music
// released; not started. False when the room has no wave gate.
bool reopen_stage_music(std::string_view room, bool& restart_ambience);

void bind_meter_pictures();
void release_meter_pictures();

}  // namespace game
