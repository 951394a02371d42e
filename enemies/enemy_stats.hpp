#pragma once
// An enemy's stats from its level and four weights, the formula that mirrors the hero's own.
#include "core/enemy_base.hpp"
#include "enemies/enemy_table.hpp"

namespace game {

struct EnemyStats {
    double hp_max = 1, atk = 0, def = 0, tec = 0, mov = 0, vel_atk = 0, skill_chance = 0, xp = 0;
};

// Each value rounded by the game's one rule; mov and vel_atk from the rounded tec.
EnemyStats enemy_stats(double lv, const StatWeights& w);

// Sets the enemy's stats for its level, hp full.
void sc_ini_status_create(ob_inimigo_parent& self, double lv, const StatWeights& w);

}  // namespace game
