/*
 * Runs three kinds of ground hazard. A floor alert plays once and is replaced by a spike that
 * hurts by direct overlap. The other alert makes a light, the light makes the spinning spike, and
 * that spike removes the alert and does its harm through hit boxes. The plants grow by themselves,
 * then wait for soltar_nevoa and voltar to be set from outside. Spikes, light and plants leave in
 * the same way: a flag turns to 1, alpha falls step by step, and the object destroys itself once
 * alpha is below 0.
 */
#include "bosses/boss_02_hazards.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "bosses/boss_02.hpp"
#include "bosses/boss_02_hero_contact.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/hero_body.hpp"
#include "core/rounding.hpp"
#include "hero/hero.hpp"
#include "hero/hit_boxes.hpp"
#include "hero/special_effects.hpp"
#include "hero/status_effects.hpp"
#include "platform/runtime/world.hpp"
#include "world/platforms_hazards.hpp"

namespace game {
namespace {

using platform::World;

bool paused() { return global.pausa == 1; }

void hold_last_picture(platform::Instance& self) {
    // The lower bound covers a sprite with no pictures, which would otherwise give index -1.
    self.image_index = std::max(0, self.image_number() - 1);
    self.image_speed = 0;
}

// The index moves in fractions, hence >=: with 8 pictures, 7.0 and 7.5 both count as the last.
bool on_last_picture(const platform::Instance& self) { return self.image_index >= self.image_number() - 1; }

double random_spread(platform::Random& random) {
    constexpr std::array<double, 3> offsets{0, -20, 20};
    return offsets[static_cast<size_t>(random.integer(2))];
}

}  // namespace

// ---------------------------------------------------------------- floor spikes

void ob_bos_02_alerta_espinho_chao::on_create() {
    sprite_index = fx::sprite("sp_bos_02_alerta_espinhos");
    fx::play(global.sfx_bos_02_planta_surge);
}

// Speed 0 also holds back the animation end, so no spike comes up during a pause.
void ob_bos_02_alerta_espinho_chao::on_step() { image_speed = paused() ? 0 : 0.25; }

void ob_bos_02_alerta_espinho_chao::on_animation_end() {
    world().create_depth<ob_bos_02_espinho_chao>(x, y, depth + 1);
    world().destroy(*this);
}

void ob_bos_02_espinho_chao::on_create() {
    sprite_index = fx::sprite("sp_bos_02_espinho_chao");
    image_xscale = image_yscale = 0.8;
    image_speed = 0.5;
    // Without a boss the field keeps its default of 72.
    if (const auto* boss = world().first<ob_bos_02>()) dano = boss->atk;
    sc_effect_tremor(4, 10);
    for (int i = 0; i < 3; ++i)
        world().create_depth<ob_stage_1_ped_chao>(x + random_spread(world().random()), y - 10, depth - 1);
    fx::play(global.sfx_bos_02_espinho_chao);
}

void ob_bos_02_espinho_chao::on_alarm(int n) {
    if (n == 0) volta = 1;
}

void ob_bos_02_espinho_chao::on_step() {
    if (paused()) {
        image_speed = 0;  // its timer still counts, so the fade may start as the pause ends
        return;
    }
    if (volta == 0) {
        image_speed = on_last_picture(*this) ? 0 : 0.5;
        // Armed on the first unpaused step rather than at creation. The alarm sets volta, which
        // closes this branch, so the 20 frames are not started again.
        if (!timer_running(0)) set_timer(0, harmful_frames);
        return;
    }
    image_speed = on_last_picture(*this) ? 0 : 0.25;
    image_alpha -= fade_step;
    if (image_alpha < 0) world().destroy(*this);
}

void ob_bos_02_espinho_chao::on_animation_end() { hold_last_picture(*this); }

// Dashing does not save him, and a hit does not use the spike up.
void ob_bos_02_espinho_chao::on_end_step() {
    // volta is tested besides alpha because the alarm can set it before the first fading step has
    // lowered alpha.
    if (image_alpha < 1 || volta == 1) return;
    ob_hero* hero = playing_hero();
    if (!hero || !world().overlaps(*this, *hero)) return;
    // Blocking is tested before untouchability, so a blocking hero is pushed either way. Defence
    // divides the damage: dano 72 against hero_def 20 gives 72 / (1 + 2) = 24.
    if (boss_02_blocked(*this))
        boss_02_block_push(*hero, *this, hit_forca_x);
    else if (!hero_untouchable(*hero))
        boss_02_hurt_hero(*hero, round_nearest(dano / (1 + global.hero_def / 10)), hit_forca_x);
}

// ---------------------------------------------------------------- the spinning spike

void ob_bos_02_alerta_espinho_giro::on_create() {
    sprite_index = fx::sprite("sp_bos_02_alerta_espinhos");
    fx::play(global.sfx_bos_02_planta_surge);
}

void ob_bos_02_alerta_espinho_giro::on_step() {
    // Once cria is 1 the speed must stay at 0. Setting it here would make the held last picture
    // run again.
    if (cria == 0) image_speed = paused() ? 0 : 0.3;
}

void ob_bos_02_alerta_espinho_giro::on_animation_end() {
    if (cria == 0) world().create_depth<ob_bos_02_luz_espinho>(x, y, depth - 1);
    cria = 1;
    hold_last_picture(*this);
}

void ob_bos_02_luz_espinho::on_create() {
    sprite_index = fx::sprite("sp_bos_02_espinho_luz");
    image_xscale = 0.1;
    image_alpha = 0;
    set_timer(0, flare_frames);
}

void ob_bos_02_luz_espinho::on_alarm(int n) {
    if (n != 0) return;
    sumindo = 1;
    world().create_depth<ob_bos_02_espinho_giratorio>(x - 10, y, depth + 1);
}

void ob_bos_02_luz_espinho::on_step() {
    if (paused()) {
        // Keeps the flare timer from running out in a pause, so the spinning spike is not made
        // until play goes on.
        hold_timers();
        return;
    }
    image_xscale = std::min(1.5, image_xscale + 0.1);
    sc_effect_tremor(5, 10);
    // Alpha is full after 4 steps, inside the 6 flare frames, then takes about 50 steps to fade.
    // The width reaches 1.5 after 14 steps, so the light still widens while it fades.
    image_alpha = sumindo == 0 ? std::min(1.0, image_alpha + 0.25) : image_alpha - 0.02;
    if (image_alpha < 0) world().destroy(*this);
}

void ob_bos_02_espinho_giratorio::on_create() {
    sprite_index = fx::sprite("sp_bos_02_espinho_giro_chao");
    // The light made this spike 10 pixels left of the alert, so the nearest alert is taken as its
    // own and cleared.
    if (platform::Instance* alert = world().nearest(x, y, platform::kind<ob_bos_02_alerta_espinho_giro>()))
        world().destroy(*alert);
    image_speed = 2;
    // One frame gives the first dust almost at once; the alarm then repeats it every 40.
    set_timer(timer_dust, 1);
    set_timer(timer_end, harmful_frames);
    fx::play(global.sfx_parede_quebra);
}

void ob_bos_02_espinho_giratorio::on_alarm(int n) {
    if (n == timer_dust) {
        if (platform::Instance* d = fx::create(platform::kind<ob_effect_fumaca_run>(), x - 50, y, depth - 1)) d->image_xscale = -1;
        fx::create(platform::kind<ob_effect_fumaca_run>(), x + 60, y, depth - 1);
        set_timer(timer_dust, dust_every);
    } else if (n == timer_end) {
        volta = 1;
    }
}

void ob_bos_02_espinho_giratorio::on_step() {
    // Veil and tremor stand before the pause check, so they go on during a pause. The veil reaches
    // its 0.4 after 20 steps.
    tela_branca = std::min(veil_max, tela_branca + 0.02);
    sc_effect_tremor(5, 10);
    if (paused()) {
        hold_timers();
        return;
    }
    // A new hit box is made on each opaque step, so the harm ends as soon as fading has lowered
    // alpha, while the pull below lasts until the spike is gone.
    if (image_alpha >= 1)
        sc_ini_hit_mask_create(x, y, platform::kind<ob_hit_mask_ini>(), sprite_index, image_xscale, 1,
                               HeroState::levando_dano, 2, 15, 20, 0, atk);
    if (volta == 1) {
        image_alpha -= 0.01;
        if (image_alpha < 0) {
            world().destroy(*this);
            // Leaving here keeps the lines below from starting the spinning sound for a spike that
            // is already destroyed.
            return;
        }
    }
    fx::play_unless_playing(global.sfx_bos_02_espinho_giro);
    HeroBody* hero = the_hero();
    // The pull is horizontal, scaled by the cosine of the direction to the spike: 4 pixels a step
    // at equal height, about 2.8 at 45 degrees, and practically none when he is straight above it.
    if (hero && global.hero_especial == 0 && fx::box_gap(*this, *hero) < pull_range) {
        const double dir = fx::point_direction(hero->x, hero->y, x, y);
        hero->x += pull_speed * std::cos(dir * M_PI / 180);
    }
}

// Against it the special's wave stops (it moves by its xvel); the skill shot only sounds, since it keeps its own
// built-in speed.
void ob_bos_02_espinho_giratorio::on_end_step() {
    auto touched = [this](platform::Instance& shot) {
        if (!world().overlaps(*this, shot)) return false;
        fx::play(global.sfx_dash_atack);
        sc_effect_hit(shot);
        return true;
    };
    world().for_each<ob_hero_magia>([&](ob_hero_magia& shot) { touched(shot); });
    world().for_each<ob_hero_especial_corte>([&](ob_hero_especial_corte& wave) {
        if (touched(wave)) wave.xvel = 0;
    });
}

// on_step() starts this sound again whenever it is silent, so it has to be cut when the spike
// goes.
void ob_bos_02_espinho_giratorio::on_destroy() { if (global.sfx_bos_02_espinho_giro != platform::no_sound) world().audio().stop(global.sfx_bos_02_espinho_giro); }

void ob_bos_02_espinho_giratorio::on_draw() {
    draw_self();
    draw_sprite_ext(fx::sprite("sp_bos_01_bola_especial_2"), 0, x, y, image_xscale, image_yscale, 0,
                    platform::c_white, image_alpha);
    // The veil does not follow image_alpha: it keeps its strength while the spike fades and
    // disappears together with it.
    const platform::View& v = world().view();
    fx::draw_rect(v.x, v.y, v.x + v.w, v.y + v.h, platform::c_white, tela_branca);
}

// ---------------------------------------------------------------- poison plants

void ob_bos_02_planta_veneno::on_create() {
    sprite_index = fx::sprite("sp_stage_2_planta_chao_parado");
    image_xscale = image_yscale = 0.1;
    image_alpha = 0;
    image_speed = 0.15;
}

void ob_bos_02_planta_veneno::on_step() {
    // Copied on each step, even in a pause, so an angle assigned after creation still turns the
    // picture.
    image_angle = angle;
    if (paused()) {
        image_speed = 0;
        return;
    }
    if (voltar == 0) {
        // Alpha needs 50 steps to fill; the scale starts at 0.1 and needs 45.
        image_alpha = std::min(1.0, image_alpha + grow_step);
        image_xscale = image_yscale = std::min(1.0, image_xscale + grow_step);
    } else {
        image_alpha -= grow_step;
        image_xscale = image_yscale = std::max(0.0, image_xscale - grow_step);
        if (image_alpha < 0) {
            world().destroy(*this);
            return;
        }
    }
    if (soltar_nevoa == 1) {
        // The attack picture goes on from the index the plant had, so the mist comes after a varying delay.
        sprite_index = fx::sprite("sp_stage_2_planta_chao_atk");
        image_speed = 0.4;
    } else {
        image_speed = 0.15;
    }
}

void ob_bos_02_planta_veneno::on_animation_end() {
    if (soltar_nevoa != 1) return;
    // A plant told to retreat during its attack gives no mist, but the request is still cleared
    // below.
    if (voltar == 0) {
        // Adding 90 turns the plant's angle into a direction: 0 becomes 90, so the mist appears
        // 144 pixels up; 90 becomes 180, so it appears 144 to the left. The sine is subtracted
        // because y grows downwards.
        const double dir = (angle + 90) * M_PI / 180;
        world().create_depth<ob_planta_chao_nevoa>(x + mist_distance * std::cos(dir),
                                                   y - mist_distance * std::sin(dir), depth - 1);
    }
    sprite_index = fx::sprite("sp_stage_2_planta_chao_parado");
    soltar_nevoa = 0;
}

void ob_bos_02_planta_veneno::on_draw() {
    draw_self();
    // The purple tint lasts as long as soltar_nevoa is 1, so it shows before the mist comes and
    // ends with the attack picture.
    if (soltar_nevoa == 1) fx::draw_like(*this, platform::make_color_rgb(160, 40, 200), wave(0, 1, 0.2, 0));
}

void register_boss_02_hazard_kinds(platform::KindRegistry& reg) {
    reg.add<ob_bos_02_alerta_espinho_chao, ob_render>("ob_bos_02_alerta_espinho_chao");
    reg.add<ob_bos_02_espinho_chao, ob_render>("ob_bos_02_espinho_chao");
    reg.add<ob_bos_02_alerta_espinho_giro, ob_render>("ob_bos_02_alerta_espinho_giro");
    reg.add<ob_bos_02_luz_espinho, ob_render>("ob_bos_02_luz_espinho");
    reg.add<ob_bos_02_espinho_giratorio, ob_render>("ob_bos_02_espinho_giratorio");
    reg.add<ob_bos_02_planta_veneno, ob_render>("ob_bos_02_planta_veneno");
}

}  // namespace game
