#pragma once

namespace game {

// Level adjustment of attack, defence and technique.
constexpr double level_adjustment(double level) { return 2 * level / 4; }
// Level adjustment of maximum HP.
constexpr double level_adjustment_hp(double level) { return 6 * level / 2; }
// Experience needed for the next level.
constexpr double level_threshold(double level, double xp_factor) { return level * level * xp_factor; }

// The four attributes the derived stats come from.
struct HeroAttributes {
    double vitality = 0, strength = 0, resistance = 0, will = 0;
};
struct DerivedStats {
    double hp_max = 0, attack = 0, defence = 0, technique = 0;
};
// The hero's attributes as they stand.
HeroAttributes hero_attributes();
// What the attributes and the level adjustments alone give each stat, unrounded: the base that the equipment's
// percentage bonuses and the stat previews start from.
DerivedStats attribute_parts(const HeroAttributes& a);
// Maximum HP, attack, defence and technique that these attributes give at the current level adjustments, combo
// bonus and equipment totals, rounded as the live stats are: the one formula for the live stats and for any
// preview of spent points.
DerivedStats derived_stats(const HeroAttributes& a);

// The per-frame recomputation while play runs: both level adjustments, maximum HP, technique, attack,
// defence and the gauge gain, from the level, the four attributes, the combo bonus and the equipment.
void recompute_hero_stats();

// The start-up computation: technique, attack, defence, maximum HP, then HP at the maximum and the start-up
// gauge gain (which holds only until the first frame of play).
void compute_startup_stats();

}  // namespace game
