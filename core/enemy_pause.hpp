#pragma once
// The enemies' pause: on its first paused frame an enemy keeps its state, animation speed and speeds, then
// stands in "pausa" with its timers held until the pause ends.
#include "core/enemy_base.hpp"

namespace game {

void hold_enemy_for_pause(ob_inimigo_parent& enemy);

}  // namespace game
