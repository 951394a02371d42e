/*
 * Settles contact between the hero and a hazard that carries no enemy hit box. A caller gets the
 * hero from playing_hero, asks boss_02_blocked and hero_untouchable, then applies either
 * boss_02_block_push or boss_02_hurt_hero. Those last two test nothing before acting, so the
 * caller has to make the checks first.
 */
#include "bosses/boss_02_hero_contact.hpp"

#include <array>

#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "hero/damage_numbers.hpp"
#include "hero/hit_boxes.hpp"
#include "platform/runtime/world.hpp"

namespace game {

ob_hero* playing_hero() {
    HeroBody* body = the_hero();
    return body && body->is<ob_hero>() ? static_cast<ob_hero*>(body) : nullptr;
}

bool boss_02_blocked(const platform::Instance& source) {
    return source.world().place_meeting(source, source.x, source.y, platform::kind<ob_hit_mask_hero_defese>()) !=
           nullptr;
}

bool hero_untouchable(const ob_hero& hero) { return hero.timer_running(ob_hero::timer_untouchable); }

void boss_02_block_push(ob_hero& hero, const platform::Instance& source, double push_x) {
    hero.hit_forca_x = push_x;
    hero.hit_forca_y = 0;
    hero.image_index = 0;
    hero.state = HeroState::defesa_hit;
    fx::play(global.sfx_block);
    sc_effect_hit(source);
}

void boss_02_hurt_hero(ob_hero& hero, double damage, double push_x) {
    platform::World& w = hero.world();
    // The floor of 1 is stored first because the number on screen and the HP loss both read
    // dano_sofrido: a damage of 0.4 shows and costs 1.
    hero.dano_sofrido = damage < 1 ? 1 : damage;
    fx::play_one_of({global.sfx_dano, global.sfx_dano_2});
    fx::play_one_of({global.sfx_voice_hero_dano, global.sfx_voice_hero_dano_2});
    sc_effect_tremor(8, 20);
    w.create_depth<ob_effect_dano_hero>(hero.x, hero.y, hero.depth - 1);
    fx::create(platform::kind<ob_efeito_hit_dano>(), hero.x, hero.y, hero.depth - 1);
    constexpr std::array<double, 3> sides{0, -50, 50};
    if (auto* n = w.create_depth<ob_dano_draw_inimigo>(hero.x + sides[static_cast<size_t>(w.random().integer(2))],
                                                       hero.y - 120, hero.depth - 1))
        n->dano_tela = hero.dano_sofrido;
    global.hero_hp -= hero.dano_sofrido;
    // A hit ends a running special and sets menu_tela to 1, the value at which the boss bars draw.
    if (global.hero_especial == 1) {
        global.hero_especial = 0;
        global.menu_tela = 1;
    }
    hero.image_index = 0;
    hero.hit_forca_x = push_x;
    hero.hit_forca_y = 0;
    hero.hurt_animation_ended = false;
    hero.state = HeroState::levando_dano;
    // Arms the timer that hero_untouchable reads.
    hero.set_timer(ob_hero::timer_untouchable, boss_02_untouchable_frames);
}

}  // namespace game
