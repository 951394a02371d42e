#pragma once
// The interface sounds that ship outside the asset packs, played on the effects emitter by number.
#include <array>

#include "platform/audio/audio.hpp"

namespace game {

inline constexpr int ui_sound_count = 7;
inline constexpr int ui_sound_start = 0;
inline constexpr int ui_sound_window = 1;   // an information window opens
inline constexpr int ui_sound_confirm = 2;
inline constexpr int ui_sound_close = 3;    // close or cancel
inline constexpr int ui_sound_refuse = 4;   // quick toast or refusal
inline constexpr int ui_sound_notice = 5;   // a notice opens
inline constexpr int ui_sound_tap = 6;      // cursor moves and taps

// The stream bound to each number; the start-up fills it, platform::no_sound keeps that number silent.
std::array<platform::SoundId, ui_sound_count>& ui_sound_streams();

// Plays interface sound n once; nothing for an unbound number or one outside 0 to 6.
void play_ui_sound(int n);
bool ui_sound_playing(int n);

}  // namespace game
