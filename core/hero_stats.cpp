/*
 * Turns the hero's level, attributes, combo bonus and equipment totals into the live stats held in
 * the globals. attribute_parts sums without rounding, derived_stats adds the bonuses and rounds
 * the total once, and the two void functions store the result. The level adjustments are read from
 * the globals, so they must be up to date first.
 */
#include "core/hero_stats.hpp"

#include "core/globals.hpp"
#include "core/rounding.hpp"

namespace game {

HeroAttributes hero_attributes() {
    const Globals& g = global;
    return {.vitality = g.hero_vit, .strength = g.hero_for, .resistance = g.hero_res, .will = g.hero_von};
}

DerivedStats attribute_parts(const HeroAttributes& a) {
    const Globals& g = global;
    // With both adjustments set for level 2, vitality 10 and resistance 8 give 70 + 1 + 6 = 77.
    return {.hp_max = 14 * a.vitality / 2 + a.resistance / 8 + g.hero_ajuste_lv_hp,
            .attack = a.strength + a.will / 4 + g.hero_ajuste_lv,
            .defence = a.resistance + a.will / 6 + g.hero_ajuste_lv,
            .technique = a.will + a.will / 6 + g.hero_ajuste_lv};
}

DerivedStats derived_stats(const HeroAttributes& a) {
    const Globals& g = global;
    const DerivedStats p = attribute_parts(a);
    return {.hp_max = round_nearest(p.hp_max + g.equ_hp),
            .attack = round_nearest(p.attack + g.skill_dano + g.equ_atk),
            .defence = round_nearest(p.defence + g.equ_def),
            .technique = round_nearest(p.technique + g.equ_tec)};
}

void recompute_hero_stats() {
    Globals& g = global;
    // Both adjustments come before derived_stats, which reads them back through attribute_parts;
    // set afterwards, a new level would show one call late.
    g.hero_ajuste_lv = level_adjustment(g.hero_lv);
    g.hero_ajuste_lv_hp = level_adjustment_hp(g.hero_lv);
    const DerivedStats d = derived_stats(hero_attributes());
    g.hero_hp_max = d.hp_max;
    g.hero_tec = d.technique;
    g.hero_atk = d.attack;
    g.hero_def = d.defence;
    g.hero_sp_por = 0.5 + g.hero_von / 80;
}

void compute_startup_stats() {
    Globals& g = global;
    const DerivedStats d = derived_stats(hero_attributes());
    g.hero_tec = d.technique;
    g.hero_atk = d.attack;
    g.hero_def = d.defence;
    g.hero_hp_max = d.hp_max;
    g.hero_hp = g.hero_hp_max;
    // will / 10 + 0.05, with the half added before dividing so that will 1 gives exactly 0.15
    g.hero_sp_por = (g.hero_von + 0.5) / 10;
}

}  // namespace game
