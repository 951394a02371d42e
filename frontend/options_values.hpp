#pragma once
// The six settings the options screen changes with its arrows: each one's label, the value it shows, the step
// each arrow makes and what the change sets going at once (language tables, window mode, texture filter).
#include <string>

#include "core/translation.hpp"
#include "platform/runtime/world.hpp"

namespace game {

enum class OptionValue { music, sound, language, layout, screen_mode, filter };
inline constexpr int option_value_count = 6;

// The row's label, as written in Portuguese (drawn through text()).
const char* option_label(OptionValue v);
// What the row shows between its arrows, already in the player's language where it is translated.
std::string option_value_text(OptionValue v);
// The volume rows' level 0 to 10.
int volume_level(OptionValue v);
// The volume rows' filled fraction of their bar, 0 to 1.
double volume_fraction(OptionValue v);

// One arrow's change (dir -1 for "-", +1 for "+") of its global, without its side effects.
void step_option(OptionValue v, int dir);
// What the change sets going: the language's tables and fonts, the window mode, the texture filter. True when
// the window mode changed, so that the window is centred a few frames later.
bool apply_option(OptionValue v, platform::World& w);

// The languages by code, each in its own name.
const char* language_own_name(int code);

}  // namespace game
