/*
 * Turns a level and four weights into rounded stats, then copies them onto an enemy with its hp
 * full.
 */
#include "enemies/enemy_stats.hpp"

#include "core/rounding.hpp"

namespace game {

EnemyStats enemy_stats(double lv, const StatWeights& w) {
    EnemyStats s;
    // The arithmetic is in doubles, so only the final rounding drops fractions: level 10 with vit
    // 10 and res 8 gives (70 + 1 + 30) * 6 = 606.
    s.hp_max = round_nearest((14 * w.vit / 2 + w.res / 8 + 6 * lv / 2) * 6);
    s.atk = round_nearest(w.str + w.will / 2 + 5 * lv / 2);
    s.def = round_nearest((w.res + w.will / 6 + 2 * lv / 4) * 2);
    s.tec = round_nearest(w.will + w.will / 4 + 6 + 2 * lv / 2);
    s.mov = round_nearest(s.tec / 30 * 5);
    s.vel_atk = round_nearest(s.tec * 30 / 40);
    s.skill_chance = s.tec;
    s.xp = round_nearest(lv * lv * 17 / 17);
    return s;
}

void sc_ini_status_create(ob_inimigo_parent& self, double lv, const StatWeights& w) {
    const EnemyStats s = enemy_stats(lv, w);
    self.lv = lv;
    self.hp_max = s.hp_max;
    self.hp = s.hp_max;
    self.atk = s.atk;
    self.def = s.def;
    self.tec = s.tec;
    self.mov = s.mov;
    self.vel_atk = s.vel_atk;
    self.skill_chance = s.skill_chance;
    self.xp = s.xp;
}

}  // namespace game
