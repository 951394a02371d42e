/*
 * Takes a hero box's hit on a boss and refuses further ones for a while. take_hero_hit computes
 * the damage, shows it, feeds the gauges and arms timer_hit_lock; end_hit_lock opens the boss to
 * hits again.
 */
#include "bosses/boss_body.hpp"

#include <algorithm>

#include "core/camera.hpp"
#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "core/rounding.hpp"
#include "hero/damage_numbers.hpp"
#include "hero/hit_boxes.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

constexpr double damage_share = 0.6;
constexpr int hit_shards = 6;

void hit_feedback(const boss_body& boss, double slash_rise) {
    platform::World& w = boss.world();
    const double front = boss.depth - 1;
    for (int i = 0; i < hit_shards; ++i) w.create_depth<ob_efeito_hit_dano>(boss.x, boss.y, front);
    fx::create(platform::kind<ob_efeito_hit_dano_2>(), boss.x, boss.y, front);
    // One slash mark at a time; without a hero the boss's own y stands in for his.
    if (!w.exists<ob_efeito_hit_slash>()) {
        const HeroBody* hero = the_hero();
        w.create_depth<ob_efeito_hit_slash>(boss.x, (hero ? hero->y : boss.y) - slash_rise, front);
    }
    w.create_depth<ob_effect_hit_tela_branca>(boss.x, boss.y, front);
    sc_effect_tremor(8, 20);
    const platform::SoundId hits[] = {global.sfx_hit, global.sfx_hit_2, global.sfx_hit_3, global.sfx_hit_4};
    if (!std::all_of(std::begin(hits), std::end(hits), [](platform::SoundId s) { return fx::playing(s); }))
        fx::play_one_of({hits[0], hits[1], hits[2], hits[3]});
}

void damage_number(const boss_body& boss) {
    static constexpr double sides[] = {0, -50, 50};
    const double side = sides[boss.world().random().integer(2)];
    // One step nearer than the other effects, so that they do not cover the number.
    auto* n = boss.world().create_depth<ob_dano_draw_hero>(boss.x + side, boss.y - 100, boss.depth - 2);
    if (!n) return;
    n->dano_tela = boss.dano;
    n->critico = 0;
}

}  // namespace

double boss_hit_damage(double box_damage, double defence) {
    // Box damage 40 against defence 10 gives 24 / 2 = 12.
    return std::max(1.0, round_nearest(box_damage * damage_share / (1 + defence / 10)));
}

bool boss_body::take_hero_hit(const ob_hit_mask_hero& box, double slash_rise) {
    // A refused hit leaves everything as it was: no damage, gauge or effects, and the running lock
    // is not extended.
    if (levando_dano != 0) return false;
    pisca = 1;
    // damage_number reads dano, so it is set before that call.
    dano = boss_hit_damage(box.dano, def);
    hp -= dano;
    if (global.hero_skill_ultra != 0) global.hero_sp += hero_gauge_per_hit;
    hit_feedback(*this, slash_rise);
    damage_number(*this);
    sp += gauge_per_hit;
    levando_dano = 1;
    set_timer(timer_hit_lock, hit_lock_frames);
    return true;
}

void boss_body::end_hit_lock() {
    // Until this runs, take_hero_hit refuses every hit.
    levando_dano = 0;
    pisca = 0;
}

}  // namespace game
