#pragma once
// The play screen's HUD: hit-point, SP and XP bars with their numbers, the level and the hero's face, the
// stage's collection counters, and a red tint over the view while hit points are low.
#include <string>

namespace game {

class ob_partida_control;

// Health band of the bar and the face: 0 above half the maximum, 1 from a third up to half, 2 below a third.
int health_band(double hp, double hp_max);
// The SP number as shown: "Max" once the gauge is full, otherwise the rounded value and "%".
std::string sp_label(double sp);
// Draws the HUD in room coordinates during the draw phase; the play controller keeps the smoothed bars.
void draw_play_hud(ob_partida_control& pc);

}  // namespace game
