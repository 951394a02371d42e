/*
 * Keeps the hero's air and draws it as a bar above him. While respira is 0 the air runs down and,
 * once it is gone, timer 0 deals damage again and again; any other value refills it until the bar
 * destroys itself. The class itself only ever sets respira to 0, so the change to breathing comes
 * from its user.
 */
#include "world/water_oxygen.hpp"

#include <algorithm>

#include "core/effects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/hero_body.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

constexpr platform::Color low_air_tint = platform::make_color_rgb(255, 160, 64);
constexpr platform::Color hurt_tint = platform::make_color_rgb(255, 0, 0);
constexpr double hurt_alpha = 0.2;

void draw_frame(platform::SpriteId sprite, double x, double y, double xscale, platform::Color tint) {
    platform::World& w = platform::World::current();
    if (!w.sprites().valid(sprite)) return;
    const platform::SpriteInfo& s = w.sprites().info(sprite);
    w.renderer().draw_texture_frame(s.texture, 0, s.width, s.height, s.origin_x, s.origin_y, x - w.draw_origin_x(),
                                    y - w.draw_origin_y(), xscale, 1, 0, tint, 1);
}

}  // namespace

WaterHeroHooks& water_hero_hooks() {
    // Built on the first call, so the hook can be filled at any point of the start-up.
    static WaterHeroHooks hooks;
    return hooks;
}

bool dead_hero_lies() {
    auto* fn = water_hero_hooks().dead_body_lies;
    return fn && fn();
}

void ob_hero_water_barra::on_create() {
    persistent = true;
    oxi = oxi_max = 1000;
    respira = 0;
    dano_effect = 0;
}

void ob_hero_water_barra::on_draw_begin() {
    const HeroBody* hero = the_hero();
    if (!hero) return;  // the bar holds still while there is no hero
    x = hero->x - 50;
    y = hero->y - 120;
    const bool frozen = global.pausa != 0;
    if (respira == 0) {
        // A full bar lasts 2000 unpaused frames. The clamp makes the air end at exactly 0, which
        // the next test relies on.
        if (!frozen && oxi > 0) oxi = std::max(0.0, oxi - hold_step);
        if (oxi == 0 && !timer_running(0)) set_timer(0, damage_every);
        // Only ever lowers the music: a volume already at 0.2 or below is left alone.
        if (global.bgm_volume > muffled_gain) world().audio().set_emitter_gain(global.bgm, muffled_gain);
    } else if (!frozen) {
        oxi += breathe_step;
        // The test is strict, so a refill from empty takes 501 frames: 500 reach 1000 and one more
        // passes it.
        if (oxi > oxi_max) world().destroy(*this);
    }
}

// A body that lies dead drowns no further: its HP were made whole for the get-up, and taking them away again would
// end that in a second death.
void ob_hero_water_barra::on_alarm(int n) {
    // The air is tested again because he may have begun to breathe after the timer was set, which
    // calls off the hit.
    if (n != 0 || oxi > 0 || dead_hero_lies()) return;
    dano_effect = 1;
    sc_effect_tremor(4, 4);
    // The share is of the maximum, so hits do not shrink as his HP fall.
    global.hero_hp -= por(global.hero_hp_max, damage_percent);
}

void ob_hero_water_barra::on_draw() {
    if (dead_hero_lies()) return;
    draw_frame(fx::sprite("sp_water_barra_fundo"), x, y, 1, platform::c_white);
    // The fill shrinks by its horizontal scale over an unscaled back: 250 of 1000 draws it at a
    // quarter of its width, tinted since it is not above 300.
    draw_frame(fx::sprite("sp_water_barra"), x + 8, y + 9, oxi / oxi_max,
               oxi > low_air ? platform::c_white : low_air_tint);
    if (dano_effect == 1) {
        const platform::View& v = world().view();
        fx::draw_stretched(fx::sprite("sp_efeito_dano_tela_hero"), 0, v.x, v.y, v.x + 1024, v.y + 576, hurt_tint,
                           hurt_alpha);
    }
}

void ob_hero_water_barra::on_room_end() {
    if (dead_hero_lies()) world().destroy(*this);
}

void register_water_oxygen_kinds(platform::KindRegistry& reg) { reg.add<ob_hero_water_barra>("ob_hero_water_barra"); }

}  // namespace game
