#include "core/hero_stats.hpp"

#include "core/globals.hpp"
#include "core/rounding.hpp"

namespace game {
namespace {

double technique() {
    const Globals& g = global;
    return round_nearest(g.hero_von + g.hero_von / 6 + g.hero_ajuste_lv + g.equ_tec);
}

double attack() {
    const Globals& g = global;
    return round_nearest(g.hero_for + g.hero_von / 4 + g.hero_ajuste_lv + g.skill_dano + g.equ_atk);
}

double defence() {
    const Globals& g = global;
    return round_nearest(g.hero_res + g.hero_von / 6 + g.hero_ajuste_lv + g.equ_def);
}

double max_hp() {
    const Globals& g = global;
    return round_nearest(14 * g.hero_vit / 2 + g.hero_res / 8 + g.hero_ajuste_lv_hp + g.equ_hp);
}

}  // namespace

void recompute_hero_stats() {
    Globals& g = global;
    g.hero_ajuste_lv = level_adjustment(g.hero_lv);
    g.hero_ajuste_lv_hp = level_adjustment_hp(g.hero_lv);
    g.hero_hp_max = max_hp();
    g.hero_tec = technique();
    g.hero_atk = attack();
    g.hero_def = defence();
    g.hero_sp_por = 0.5 + g.hero_von / 80;
}

void compute_startup_stats() {
    Globals& g = global;
    g.hero_tec = technique();
    g.hero_atk = attack();
    g.hero_def = defence();
    g.hero_hp_max = max_hp();
    g.hero_hp = g.hero_hp_max;
    // will / 10 + 0.05, with the half added before dividing so that will 1 gives exactly 0.15
    g.hero_sp_por = (g.hero_von + 0.5) / 10;
}

}  // namespace game
