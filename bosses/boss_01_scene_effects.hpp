#pragma once
// The crash effects the first boss's scenes share: run dust thrown to both sides and a landing's rubble.
#include "platform/runtime/instance.hpp"

namespace game {

// Run dust at x - 50 and x - 100 blowing left and at x + 50 and x + 100 blowing right.
void boss_run_dust(double x, double y, double depth);
// `n` debris pieces within 50 px of x, 20 px above y, and `n` dust puffs within 400 px, up to 100 px above.
void boss_landing_rubble(double x, double y, double depth, int n, bool plain_puffs);
// One fumaca_1 and one fumaca_2 at x, x - 20 or x + 20 at random.
void boss_step_puffs(double x, double y, double depth);

}  // namespace game
