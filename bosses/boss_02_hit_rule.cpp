/*
 * Computes what a hero's hit takes from a boss and plays the effects of an accepted hit. Neither
 * function changes the boss's HP: the caller does that and passes the damage on to be shown.
 */
#include "bosses/boss_02_hit_rule.hpp"

#include <algorithm>
#include <array>

#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "core/rounding.hpp"
#include "hero/damage_numbers.hpp"
#include "platform/runtime/world.hpp"

namespace game {

double boss_hit_damage(double box_damage, double defence) {
    // Box damage 50 against defence 10 gives 30 / 2 = 15; 1 against 10 gives 0.3, which rounds to
    // 0 and is lifted to 1. The defence must stay above -10, where the divisor reaches 0.
    return std::max(1.0, round_nearest(box_damage * 0.6 / (1 + defence / 10)));
}

void boss_hit_feedback(const platform::Instance& boss, double damage, double slash_rise) {
    platform::World& w = boss.world();
    if (global.hero_skill_ultra != 0) global.hero_sp += 0.5;
    for (int i = 0; i < 6; ++i) fx::create(platform::kind<ob_efeito_hit_dano>(), boss.x, boss.y, boss.depth - 1);
    create_named("ob_efeito_hit_dano_2", boss.x, boss.y, boss.depth - 1);
    // Only one slash mark stands at a time, and none without a hero, whose y places it.
    if (const HeroBody* hero = the_hero(); hero && !w.exists<ob_efeito_hit_slash>())
        fx::create(platform::kind<ob_efeito_hit_slash>(), boss.x, hero->y - slash_rise, boss.depth - 1);
    w.create_depth<ob_effect_hit_tela_branca>(boss.x, boss.y, boss.depth - 1);
    sc_effect_tremor(8, 20);
    const std::array<platform::SoundId, 4> hits{global.sfx_hit, global.sfx_hit_2, global.sfx_hit_3, global.sfx_hit_4};
    if (!std::all_of(hits.begin(), hits.end(), [](platform::SoundId s) { return fx::playing(s); }))
        fx::play_one_of({hits[0], hits[1], hits[2], hits[3]});
    constexpr std::array<double, 3> sides{0, -50, 50};
    if (auto* n = w.create_depth<ob_dano_draw_hero>(boss.x + sides[static_cast<size_t>(w.random().integer(2))],
                                                    boss.y - 100, boss.depth - 1))
        n->dano_tela = damage;
}

}  // namespace game
