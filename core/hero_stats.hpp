#pragma once

namespace game {

// Level adjustment of attack, defence and technique.
constexpr double level_adjustment(double level) { return 2 * level / 4; }
// Level adjustment of maximum HP.
constexpr double level_adjustment_hp(double level) { return 6 * level / 2; }
// Experience needed for the next level.
constexpr double level_threshold(double level, double xp_factor) { return level * level * xp_factor; }

// The per-frame recomputation while play runs: both level adjustments, maximum HP, technique, attack,
// defence and the gauge gain, from the level, the four attributes, the combo bonus and the equipment.
void recompute_hero_stats();

// The start-up computation: technique, attack, defence, maximum HP, then HP at the maximum and the start-up
// gauge gain (which holds only until the first frame of play).
void compute_startup_stats();

}  // namespace game
