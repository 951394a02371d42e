#pragma once
// The first boss's states: what each does on a frame, what follows each when its timer 0 runs out (the attack
// chooser), the ends of their animations and the world pause.
#include "bosses/boss_01.hpp"

namespace game::boss_01 {

// While the world is paused: the first frozen frame keeps what the boss was doing and sets "pausa"; every frozen
// frame holds its timers.
void hold_for_pause(ob_bos_01& boss);
// One frame of the boss's current state.
void run_state(ob_bos_01& boss);
// Timer 0: the state that follows the current one, if any.
void choose_next(ob_bos_01& boss);
void animation_ended(ob_bos_01& boss);
// Creates the defeat scene unless one runs.
void start_defeat(ob_bos_01& boss);

}  // namespace game::boss_01
