/*
 * Runs the boss's three hazards: a ball that swells above the boss and pulls the hero in, a
 * boulder that bounces along and fades, and a floor that stays broken once it breaks. Ball and
 * boulder hurt through a new hit mask made each step while boss_fighting holds. The ball's alarms
 * tie the parts together, since one may set off the floor and another leaves the boss tired. The
 * floor's state is kept in global.map_event, where the next room start reads it. In the step
 * methods a destroyed hazard returns at once, before it can make another mask.
 */
#include "bosses/boss_01_hazards.hpp"

#include <cmath>

#include "bosses/boss_01.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/ground.hpp"
#include "core/hero_body.hpp"
#include "core/view_fill.hpp"
#include "hero/hero.hpp"
#include "hero/hit_boxes.hpp"
#include "hero/special_effects.hpp"
#include "platform/runtime/world.hpp"
#include "world/rain_director.hpp"
#include "world/rain_wind.hpp"

namespace game {
namespace {

using platform::SpriteName;

const SpriteName sp_bola{"sp_bos_01_bola_especial"}, sp_bola_2{"sp_bos_01_bola_especial_2"},
    sp_pedra{"sp_bos_01_pedra"}, sp_pedra_ped{"sp_bos_01_pedra_ped"}, sp_hit_impacto{"sp_bos_01_hit_impacto"};

// Width grows by 0.01 a step and height by 0.02, so from 0.1 the height gets here in about 205
// steps and the width in about 410. Until then the ball looks taller than wide.
constexpr double scale_max = 4.2;
constexpr double pi = 3.14159265358979323846;

// Starts the leaf 20 to 709 px left of the view, so that it comes in from outside the picture. The
// result can be null, and callers that use it must check.
platform::Instance* leaf(platform::World& w, double depth) {
    return w.create_depth<ob_stage_1_folhas_ventania>(w.view().x - fx::uniform(20, 709),
                                                      w.view().y + fx::uniform(0, 200), depth);
}

void debris(platform::World& w, double x, double y, double depth) { w.create_depth<ob_stage_1_ped_chao>(x, y, depth); }

// The boss is the bringer of every hazard: while none stands, or once its defeat has begun, they hurt nobody.
bool boss_fighting(const platform::World& w) {
    const ob_bos_01* boss = w.first<ob_bos_01>();
    return boss && boss->state != EnemyState::morte;
}

}  // namespace

// ---------------------------------------------------------------- the ball

void ob_bos_01_especial_bola::on_create() {
    // Begins tiny and clear, with sumir 0 for growing. Both timers run from birth: one turns the
    // growth into shrinking, the other gives the floor its chance to break.
    sprite_index = sp_bola.get(world().sprites());
    image_xscale = image_yscale = 0.1;
    image_alpha = 0;
    sumir = 0;
    tela_branca = 0;
    set_timer(timer_shrink, shrink_frames);
    set_timer(timer_floor, floor_frames);
    fx::play(global.sfx_bos_01_especial_bola);
}

void ob_bos_01_especial_bola::on_alarm(int n) {
    platform::World& w = world();
    switch (n) {
        case timer_floor:
            // One of two values is picked, so the floor is not set off by every ball. A floor that
            // is already gone, or whose timer 0 is running, is left alone.
            if (fx::pick(fx::any(0, 1)) == 1)
                if (auto* floor = w.first<ob_bos_01_chao_quebra>(); floor && !floor->timer_running(0))
                    floor->set_timer(ob_bos_01_chao_quebra::timer_break, 1);
            break;
        case timer_shrink:
            sumir = 1;
            // This timer belongs to the ball, so it must fire before the ball is destroyed at a
            // width below 1. From a full 4.2 at 0.015 a step that takes about 214 steps.
            set_timer(timer_tire, tire_after_shrink);
            break;
        case timer_tire:
            if (auto* boss = w.first<ob_bos_01>()) boss->state = EnemyState::cancado;
            break;
        case timer_dust: {
            // Despite its name this is the whole scaled width. At 600 px the puffs appear 250 px
            // to either side, each turned outward by its scale. An invalid sprite counts as 0, so
            // its info is not asked for.
            const double half = w.sprites().valid(sprite_index) ? w.sprites().info(sprite_index).width * image_xscale : 0;
            for (double side : {-1.0, 1.0})
                if (platform::Instance* d = fx::create(platform::kind<ob_effect_fumaca_run>(), x + side * (half - 350),
                                                       y + 100, depth - 1))
                    d->image_xscale = side;
            leaf(w, depth);
            leaf(w, depth);
            break;
        }
        case timer_leaves:
            if (platform::Instance* l = leaf(w, depth)) {
                l->image_index = static_cast<double>(w.random().integer(4));
                l->image_alpha = 0.5;
            }
            break;
        case timer_debris:
            debris(w, x + fx::uniform(-100, 100), y + 50, depth - 1);
            fx::create(platform::kind<ob_fumaca_1>(), x + fx::uniform(-100, 100), y + 100, depth - 1);
            fx::create(platform::kind<ob_fumaca_2>(), x + fx::uniform(-100, 100), y + 100, depth - 1);
            break;
        default: break;
    }
}

void ob_bos_01_especial_bola::on_step() {
    platform::World& w = world();
    // Called on each paused step, so that the alarms do not run down while the ball stands still.
    if (global.pausa == 1) {
        hold_timers();
        return;
    }
    if (const ob_bos_01* boss = w.first<ob_bos_01>()) {
        image_angle += 4;
        if (sumir == 0) {
            // The ball is fully opaque after about 50 steps and the white over the view reaches
            // its limit of 0.4 after about 20, long before the ball has its full size.
            if (image_xscale < scale_max) image_xscale += 0.01;
            if (image_yscale < scale_max) image_yscale += 0.02;
            if (image_alpha < 1) image_alpha += 0.02;
            if (tela_branca < 0.4) tela_branca += 0.02;
        } else {
            image_xscale -= 0.015;
            image_yscale -= 0.015;
            image_alpha -= 0.01;
            tela_branca -= 0.02;
            // Width alone decides the end. The return keeps a destroyed ball from arming timers,
            // pulling the hero or making a mask.
            if (image_xscale < 1) {
                w.destroy(*this);
                return;
            }
        }
        // An effect timer is armed again only once it has run out; setting it on every step would
        // keep pushing it back and it would not fire.
        if (!timer_running(timer_debris)) set_timer(timer_debris, 2);
        if (!timer_running(timer_dust)) set_timer(timer_dust, 40);
        if (!timer_running(timer_leaves)) set_timer(timer_leaves, static_cast<int>(fx::pick(fx::any(80, 160))));
        sc_effect_tremor(8, 20);
        // The cosine is the sideways share of the direction to the ball. With the ball 300 px to
        // the right and 400 px above, it is 0.6, so the hero moves 0.6 of pull to the right;
        // straight below the ball it is 0. A hero whose hero_especial is 1 is not pulled.
        if (global.hero_especial != 1)
            if (HeroBody* hero = the_hero()) hero->x += pull * std::cos(std::atan2(y - hero->y, x - hero->x));
        x = boss->x;
        y = boss->y - rise_over_boss;
    }
    // The ball does no harm until it can be seen, about 10 steps after birth. When it shrinks from
    // full opacity the harm ends after about 80 steps. The mask takes the ball's sprite and scale,
    // so it grows with it.
    if (image_alpha > 0.2 && boss_fighting(w))
        sc_ini_hit_mask_create(x, y, platform::kind<ob_hit_mask_ini>(), sprite_index, image_xscale, image_yscale,
                               HeroState::levando_dano, 2, 10, 0, 0, 10);
}

// Reached by the two kinds listed at registration. Only the slash is stopped, by clearing its
// xvel; the hero's magic gets the sound and the hit effect alone.
void ob_bos_01_especial_bola::on_collision(platform::Instance& other) {
    if (other.is<ob_hero_especial_corte>()) static_cast<ob_hero_especial_corte&>(other).xvel = 0;
    fx::play(global.sfx_dash_atack);
    sc_effect_hit(other);
}

void ob_bos_01_especial_bola::on_draw() {
    platform::World& w = world();
    // The two pictures turn against each other at 4 degrees a step, one full turn in 90 steps. The
    // white goes on last so that it lies over both.
    draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, platform::c_white, image_alpha);
    draw_sprite_ext(sp_bola_2.get(w.sprites()), 0, x, y, image_xscale, image_yscale, -image_angle, platform::c_white,
                    image_alpha);
    if (tela_branca > 0) fill_view(platform::c_white, tela_branca);
}

// ---------------------------------------------------------------- the boulder

void ob_bos_01_pedra::on_create() {
    platform::World& w = world();
    sprite_index = sp_pedra.get(w.sprites());
    if (fx::playing(global.sfx_gate_tremor)) w.audio().stop(global.sfx_gate_tremor);
    fx::play(global.sfx_gate_voice_3);
    const ob_bos_01* boss = w.first<ob_bos_01>();
    // Rolls away from the boss: to the right if the boss is on the left, and also to the right if
    // there is no boss. The spin below takes the opposite sign so that the boulder seems to roll.
    image_xscale = !boss || boss->x < x ? 1 : -1;
    angle = facing() > 0 ? -15 : 15;
    vel = 15;
    xvel = yvel = 0;
    sc_effect_tremor(14, 30);
}

void ob_bos_01_pedra::on_alarm(int n) {
    if (n == 0) fx::create(kind_named("ob_hero_effect_especial_down"), x, y, depth - 1);
}

void ob_bos_01_pedra::on_step() {
    platform::World& w = world();
    const platform::KindId ground = platform::kind<ob_chao>();
    if (!w.place_meeting(*this, x, y, ground)) yvel += 0.2;
    if (vel > 0) image_angle += angle;
    // Looks one pixel down to tell that the boulder rests on ground. The first landing throws it
    // up at -5 and cuts vel from 15 to 14; the second throws it at -2, cuts vel to 13 and starts
    // the fade; from then on each grounded step takes 0.25.
    if (w.place_meeting(*this, x, y + 1, ground)) {
        if (vel > 0)
            for (int i = 0; i < 2; ++i) debris(w, x, y - 1, depth - 1);
        if (kik == 0) {
            kik = 1;
            yvel = -5;
            vel -= 1;
        } else if (kik2 == 0) {
            kik2 = 1;
            yvel = -2;
            vel -= 1;
            sumir = 1;
        } else {
            vel -= 0.25;
            yvel = 0;
        }
    }
    // xvel is copied from vel after the move, so the boulder does not travel sideways on its first
    // step and each loss of speed shows one step later.
    x += xvel * facing();
    y += yvel;
    if (vel > 0) {
        xvel = vel;
    } else {
        w.destroy(*this);
        return;
    }
    for (int i = 0; i < 2; ++i) fx::random_dust(x + fx::uniform(-78, 78), y + fx::uniform(-65, 63), depth - 1);
    if (sumir == 1) {
        // From an alpha of 1 the fade lasts about 50 steps, while a vel of 13 needs 52 grounded
        // steps to run out, so the fade normally ends the boulder first.
        image_alpha -= 0.02;
        if (image_alpha < 0) {
            w.destroy(*this);
            return;
        }
    }
    // Armed again each time it runs out, which leaves a trail effect about every 6 steps.
    if (!timer_running(0)) set_timer(0, 6);
    if (boss_fighting(w))
        sc_ini_hit_mask_create(x, y, platform::kind<ob_hit_mask_ini>(), sp_hit_impacto.get(w.sprites()), facing(), 1,
                               HeroState::levando_dano_forte, 100, 40, 0, 200, damage);
}

void ob_bos_01_pedra::on_collision(platform::Instance&) { shatter(); }

// Spreads 25 pieces over 78 px to each side and 63 px up and down, the same numbers as the boulder
// picture's origin. The pieces are ordinary floor debris given the boulder's own picture. The
// destroy comes last because the loop reads the boulder's place and depth.
void ob_bos_01_pedra::shatter() {
    platform::World& w = world();
    const platform::SpriteId piece = sp_pedra_ped.get(w.sprites());
    for (int i = 0; i < 25; ++i) {
        auto* d = w.create_depth<ob_stage_1_ped_chao>(x + fx::uniform(-78, 78), y + fx::uniform(-63, 63), depth - 1);
        if (d) {
            d->sprite_index = piece;
            d->image_index = static_cast<double>(w.random().integer(4));
        }
        fx::random_dust(x + fx::uniform(-78, 78), y + fx::uniform(-63, 63), depth - 1);
    }
    fx::play(global.sfx_parede_quebra);
    sc_effect_tremor(12, 20);
    w.destroy(*this);
}

// ---------------------------------------------------------------- the breakable floor

bool boss_01_floor_broken() { return global.map_event[ob_bos_01_chao_quebra::floor_flag] == 1; }
void set_boss_01_floor_broken(bool broken) { global.map_event[ob_bos_01_chao_quebra::floor_flag] = broken ? 1 : 0; }

// A floor broken earlier is put back by the room each time it starts, so its masks and picture are
// removed again here.
void ob_bos_01_chao_quebra::on_room_start() {
    if (!boss_01_floor_broken()) return;
    world().destroy_all(platform::kind<ob_mask_chao_quebra>());
    world().destroy(*this);
}

void ob_bos_01_chao_quebra::on_alarm(int n) {
    if (n != timer_break) return;
    platform::World& w = world();
    // The masks go together with the picture, and so do the puddles, which would otherwise be left
    // hanging over the gap.
    w.destroy_all(platform::kind<ob_mask_chao_quebra>());
    w.destroy_all(platform::kind<ob_effect_chuva_poca>());
    for (int i = 0; i < 25; ++i) {
        // Offsets run only right and down from the floor's position, across an area of 450 by 350
        // px.
        debris(w, x + fx::uniform(0, 450), y + fx::uniform(0, 350), depth - 1);
        fx::random_dust(x + fx::uniform(0, 450), y + fx::uniform(0, 100), depth - 1);
    }
    fx::play(global.sfx_parede_quebra);
    set_boss_01_floor_broken(true);
    // This includes the floor running the alarm, so it stays the last step, after x, y and depth
    // have been used.
    w.destroy_all(platform::kind<ob_bos_01_chao_quebra>());
}

void ob_bos_01_chao_quebra::on_draw() { draw_self(); }

// These lists decide what reaches on_collision. The hero is not on the ball's list, as the ball
// reaches him through its hit mask; he is on the boulder's, so touching him shatters it.
void register_boss_01_hazard_kinds(platform::KindRegistry& reg) {
    reg.add<ob_bos_01_especial_bola>("ob_bos_01_especial_bola")
        .sprite("sp_bos_01_bola_especial")
        .collides_with<ob_hero_especial_corte>()
        .collides_with<ob_hero_magia>();
    reg.add<ob_bos_01_pedra>("ob_bos_01_pedra")
        .sprite("sp_bos_01_pedra")
        .collides_with<ob_hero>()
        .collides_with<ob_hero_magia>();
    reg.add<ob_bos_01_chao_quebra>("ob_bos_01_chao_quebra").sprite("sp_bos_01_chao_quebra");
}

}  // namespace game
