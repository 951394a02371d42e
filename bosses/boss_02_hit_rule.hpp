#pragma once
// How a boss takes the hero's hits: round(box damage x 0.6 / (1 + defence / 10)), at least 1, with no critical
// hit and no push; and the feedback of an accepted hit.
#include "platform/runtime/instance.hpp"

namespace game {

double boss_hit_damage(double box_damage, double defence);
// Shards, spark, slash mark (at the hero's y plus slash_rise), white flash, shake, a hit sound, the damage
// number, and the hero's gauge +0.5 while an ultra skill is equipped.
void boss_hit_feedback(const platform::Instance& boss, double damage, double slash_rise);

}  // namespace game
