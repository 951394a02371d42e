#pragma once
// What both bosses keep over the enemy base: the special gauge that their bars show and the white flash of a
// hit. They take the hero's hits by their own rule, not the common enemies' one: pode_atacar stays 0, so the
// hero's boxes leave them to it.
#include "core/enemy_base.hpp"
#include "platform/runtime/fields.hpp"

namespace game {

class ob_hit_mask_hero;

// sp: the special gauge, 0 to sp_max; pisca: 1 while drawn flashing white.
#define BOSS_BODY_FIELDS(F) \
    F(double, sp, 0)        \
    F(double, sp_max, 100)  \
    F(double, pisca, 0)
class boss_body : public ob_inimigo_parent {
public:
    // Timer 1 ends the lock after an accepted hit: at most one hit counts in that many frames.
    static constexpr int timer_hit_lock = 1;
    static constexpr int hit_lock_frames = 20;
    static constexpr double gauge_per_hit = 2.5;
    static constexpr double hero_gauge_per_hit = 0.5;

    GAME_FIELDS(boss_body, ob_inimigo_parent, BOSS_BODY_FIELDS)

    // Takes the box's hit unless the lock runs: damage, feedback, gauges and the lock. The slash mark stands at
    // the boss's x and the hero's y minus slash_rise. False when the hit was refused.
    bool take_hero_hit(const ob_hit_mask_hero& box, double slash_rise);
    // Timer 1: the lock and the flash end.
    void end_hit_lock();
};

// What a hero box of that damage takes from a boss of that defence: its 0.6 over (1 + defence / 10), rounded,
// and never less than 1.
double boss_hit_damage(double box_damage, double defence);

}  // namespace game
