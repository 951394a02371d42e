/*
 * Runs the objects that appear around the hero's special, skill 2 and level-ups: opening effects,
 * a backdrop, the travelling wave and blast, afterimages, a halo and a table of small effects. The
 * openings slow the whole game and restore its speed from their own alarms. The wave and the blast
 * lay a new hit box each step, with damage their creator writes into dano after creating them.
 * global.hero_especial links them to the ultras: when it returns to 0, the second opening and the
 * backdrop remove themselves and the wave lets go of the camera. Registration at the end ties each
 * type to its name, sprite and parent kind.
 */
#include "hero/special_effects.hpp"

#include <cmath>

#include "core/camera.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "core/ground.hpp"
#include "core/helpers_math.hpp"
#include "core/helpers_motion.hpp"
#include "core/hero_body.hpp"
#include "core/kinds_above.hpp"
#include "hero/hit_boxes.hpp"
#include "platform/runtime/world.hpp"

namespace game {

namespace {
// A hero box of the effect's own picture and facing, pushing 12 px across.
void own_picture_box(const platform::Instance& self, double stun, double damage) {
    // image_xscale is passed as the facing, and for the ground wave it grows beyond 1 in size, so
    // this value is more than a plain sign. The closing 0 means no hit-stop.
    hit_mask_create(self.x, self.y, platform::kind<ob_hit_mask_hero>(), self.sprite_index, self.image_xscale, 12, 0, stun,
                    damage, global.equ_crit, 0);
}

// The zero offsets also undo the 90 px lift the wave gives the camera.
void camera_back_to_hero() { sc_camera_alvo(global.hero, 0, 0); }
}  // namespace

// ---- Bar breaks ----

void ob_efeito_quebra_barra_especial_part_1::on_create() {
    // The alarms count slowed steps: at 16 a second, the 20 steps last 1.25 seconds and the voice
    // comes in halfway. Changing the speed changes both waits.
    world().set_game_speed(16);
    image_alpha = 1;
    set_timer(0, 20);
    set_timer(1, 10);
}

// Alarm 0 is where the normal speed comes back, so this object has to live until it fires.
void ob_efeito_quebra_barra_especial_part_1::on_alarm(int n) {
    if (n == 1) fx::play(global.sfx_voice_especial);
    if (n != 0) return;
    world().set_game_speed(global.frame_rate);
    world().destroy(*this);
}

// Over its 20 steps the picture turns 120 degrees, grows by 2 and fades only to 0.8, so it
// vanishes rather than fading out. It follows the hero across but not up or down.
void ob_efeito_quebra_barra_especial_part_1::on_step() {
    image_angle += 6;
    image_xscale += 0.1;
    image_yscale += 0.1;
    image_alpha -= 0.01;
    if (const platform::Instance* hero = the_hero()) x = hero->x;
}

void ob_efeito_quebra_barra_especial_part_1::on_draw() {
    const platform::View& v = world().view();
    // The black goes down first and covers the view, leaving only what is drawn later, such as
    // this picture, to be seen.
    fx::draw_rect(v.x - 5, v.y - 5, v.x + v.w, v.y + v.h, platform::c_black, 1);
    draw_self();
}

// Slows the game to 24 for 16 steps, about two thirds of a second.
void ob_efeito_quebra_barra_especial_part_2::on_create() {
    depth = 0.2;
    image_xscale = image_yscale = 0.1;
    world().set_game_speed(24);
    set_timer(0, 16);
}

// Only the speed is restored here; the object itself stays until the special ends.
void ob_efeito_quebra_barra_especial_part_2::on_alarm(int n) {
    if (n == 0) world().set_game_speed(global.frame_rate);
}

// Grows from 0.1 by 0.7 a step, so it is past 11 times its size when the slowdown ends, and keeps
// growing until hero_especial is 0.
void ob_efeito_quebra_barra_especial_part_2::on_step() {
    image_angle += 1;
    image_xscale += 0.7;
    image_yscale += 0.7;
    if (global.hero_especial == 0) world().destroy(*this);
}

// ---- Backdrop ----

void ob_background_especial::on_create() {
    a = 0;
    image_alpha = 1;
    const platform::Instance* hero = the_hero();
    // Read once, so the streaks keep their direction if the hero turns during the special. Without
    // a hero they run as if he faced right.
    hero_direcao = hero ? fx::facing(*hero) : 1;
}

// The position is taken from the view just before drawing, so the backdrop stays fixed to the
// screen while the camera moves. The streak offset a grows by 35 per draw, not per step.
void ob_background_especial::on_draw_begin() {
    const platform::View& v = world().view();
    x = v.x;
    y = v.y;
    a += 35;
    if (global.hero_especial == 0) world().destroy(*this);
}

void ob_background_especial::on_draw() {
    draw_self();
    if (global.hero_especial != 1) return;
    const platform::View& v = world().view();
    // The offset is taken against the hero's direction: after ten draws facing right, the streaks
    // have moved 350 px left. Horizontal tiling lets it grow without leaving a gap.
    draw_sprite_tiled_horizontal(fx::sprite(speed_streak_sprite), 0, v.x - a * hero_direcao, v.y);
}

// ---- Ultra 6's ground wave ----

namespace {
constexpr int wave_life = 400;
constexpr int wave_sound_frames = 20;
constexpr double wave_growth = 0.0125;
constexpr double carry_reach = 5;

void wave_shake() { sc_effect_tremor(20, 10); }
}  // namespace

// The wave starts flat and counts as airborne (noar 1) until on_step lands it. dano is not yet set
// at this point, so nothing here may depend on it.
void ob_hero_especial_corte::on_create() {
    const platform::Instance* hero = the_hero();
    const double f = hero ? fx::facing(*hero) : 1;
    xvel = 5 * f;
    yvel = 0;
    noar = 1;
    image_alpha = 0.6;
    image_xscale = f;
    image_yscale = 0.1;
    for (int i = 0; i < 15; ++i) world().create_depth<ob_stage_1_ped_chao>(x, y - 50, depth - 1);
    wave_shake();
    fx::play_unless_playing(global.sfx_ataque_down_aerio_chao);
    fx::play(global.sfx_parede_hit);
    // The camera follows the wave from now on, so every way the wave can end must hand it back.
    sc_camera_alvo(*this, 0, -90);
    set_timer(0, wave_life);
    set_timer(1, wave_sound_frames);
}

// Covers both ends, the wave's own timer and its removal by the ultra.
void ob_hero_especial_corte::on_destroy() { camera_back_to_hero(); }

void ob_hero_especial_corte::on_alarm(int n) {
    if (n == 0) {
        world().destroy(*this);
    } else if (n == 1) {
        fx::play(global.sfx_parede_quebra);
        // The alarm fires once per setting, so it sets itself again to repeat the sound every 20
        // steps.
        set_timer(1, wave_sound_frames);
    }
}

// The order matters: fall speed first, then the enemy and the box at the present position, then
// growth, and movement last. The box is therefore laid where the wave stood at the start of the
// step.
void ob_hero_especial_corte::on_step() {
    platform::World& w = world();
    const platform::KindId ground = platform::kind<ob_chao>();
    // Looks one pixel down. With no ground there the fall speed gains 9 each step: 9, then 18,
    // then 27.
    if (!w.place_meeting(*this, x, y + 1, ground)) {
        yvel += 9;
        noar = 1;
    }
    // Cleared every step, so it never keeps the id of an enemy from an earlier step.
    inimigo_perto = platform::noone;
    if (auto* near = static_cast<ob_inimigo_parent*>(w.nearest(x, y, platform::kind<ob_inimigo_parent>()))) {
        inimigo_perto = near->id();
        // Only the nearest enemy is carried, when its gap is under 5 and its preso_chao is 0. It
        // is put at the wave's x and given a slight lift each step, so it travels along.
        if (fx::box_gap(*this, *near) < carry_reach && near->preso_chao == 0) {
            near->x = x;
            near->yvel = -2;
        }
    }
    wave_shake();
    own_picture_box(*this, 8, dano);
    // noar is cleared further down, after the movement, so dust and debris begin on the step after
    // landing.
    if (noar == 0) {
        w.create_depth<ob_stage_1_ped_chao>(x, y - 50, depth - 1);
        fx::create(platform::kind<ob_fumaca_1>(), x + fx::pick(fx::any(0, 15, -15, 25, -25, -55)), y, depth - 1);
        fx::create(platform::kind<ob_fumaca_2>(), x + fx::pick(fx::any(0, 20, -30, 40, -50, -90)), y, depth - 1);
        fx::create(platform::kind<ob_effect_fumaca_run>(), x, y, depth - 1);
    }
    // Grows away from zero on either side, so a wave facing left goes from -1 to -1.0125 and stays
    // mirrored. In 240 steps the height goes from 0.1 to 3.1.
    image_xscale += image_xscale < 0 ? -wave_growth : wave_growth;
    image_yscale += wave_growth;
    horizontal_collision(*this, xvel, yvel);
    // Tests the whole fall step ahead. If it would meet ground, vertical_collision settles the
    // contact and the fall ends; otherwise y moves freely. Once at rest yvel is 0, so y stays put
    // and noar remains 0.
    if (w.place_meeting(*this, x, y + yvel, ground)) {
        vertical_collision(*this, yvel);
        yvel = 0;
        noar = 0;
    } else {
        y += yvel;
    }
    // If the special ends while the wave still lives, the camera goes back without waiting for
    // on_destroy.
    if (global.hero_especial == 0) camera_back_to_hero();
}

// ---- Skill 2's blast ----

void ob_hero_magia::on_create() {
    image_speed = 0.15;
    // Checks both voices before picking one, so the blast does not speak over a line that is still
    // playing.
    if (!fx::playing(global.sfx_voice_hero_atack_3) && !fx::playing(global.sfx_voice_hero_dash_atack_2))
        fx::play_one_of({global.sfx_voice_hero_atack_3, global.sfx_voice_hero_dash_atack_2});
    fx::play(global.sfx_hero_magia);
}

// A new box every step for as long as the animation lasts, using the damage the wind blast stored
// in dano.
void ob_hero_magia::on_step() {
    own_picture_box(*this, 40, dano);
}

// The end of the animation is its life span, and until then skill 2 cannot release another.
void ob_hero_magia::on_animation_end() { world().destroy(*this); }

void ob_hero_magia::on_draw() {
    draw_self();
    // A second, additive copy with a changing alpha makes the blast shimmer over its plain
    // picture.
    fx::draw_like(*this, platform::c_white, wave(0.4, 1, 12, 0), platform::BlendMode::additive);
}

// ---- Afterimages ----

void ob_hero_effect_rastro::on_create() {
    // The numbers go together: 0.5 less 0.025 a step reaches 0 after the 20 steps of the timer.
    // Change one and the image vanishes early or lingers unseen.
    alpha = 0.5;
    image_speed = 0;
    // Copies the hero's pose at this moment; with image_speed 0 it stays frozen while he moves on.
    if (const platform::Instance* hero = the_hero()) {
        sprite_index = hero->sprite_index;
        image_index = hero->image_index;
        image_xscale = hero->image_xscale;
        image_yscale = hero->image_yscale;
    }
    set_timer(0, 20);
}

void ob_hero_effect_rastro::on_alarm(int n) {
    if (n == 0) world().destroy(*this);
}

void ob_hero_effect_rastro::on_step() { alpha -= 0.025; }

// Without a tint the copy is drawn once in white. With one it is drawn twice, additive and then
// normal, for a stronger colour.
void ob_hero_effect_rastro::on_draw() {
    if (cor == no_tint) {
        fx::draw_like(*this, platform::c_white, alpha);
        return;
    }
    const auto tint = static_cast<platform::Color>(cor);
    fx::draw_like(*this, tint, alpha, platform::BlendMode::additive);
    fx::draw_like(*this, tint, alpha);
}

// The tint is set after creation. The result is null when nothing could be created, so callers
// must check it before use.
platform::Instance* create_afterimage(double x, double y, double tint) {
    auto* a = fx::world().create_depth<ob_hero_effect_rastro>(x, y, 0);
    if (a) a->cor = tint;
    return a;
}

// ---- Level-up halo ----

void ob_effect_levelup::on_create() {
    // In its 80 steps the halo grows from 0.1 to 0.9 and fades from 1 to 0.2, so the timer ends it
    // while it is still faintly visible.
    image_xscale = image_yscale = 0.1;
    image_alpha = 1;
    pos_y = 0;
    alpha_brilho = 1;
    glow_x = x;
    glow_y = y + 50;
    set_timer(0, 80);
}

void ob_effect_levelup::on_alarm(int n) {
    if (n == 0) world().destroy(*this);
}

void ob_effect_levelup::on_step() {
    image_xscale += 0.01;
    image_yscale += 0.01;
    image_alpha -= 0.01;
    alpha_brilho -= 0.01;
    pos_y += 1;
    const platform::Instance* hero = the_hero();
    // A portrait on screen wins over the hero, and the halo then stays pinned to it. Over the hero
    // it climbs with pos_y, from about 100 px above him to 180. With neither, it keeps its last
    // place.
    if (const platform::Instance* portrait = world().first(kinds_above().bag_portrait)) {
        x = portrait->x + 50;
        y = portrait->y + 10;
        depth = portrait->depth - 1;
        glow_x = portrait->x + 50;
        glow_y = portrait->y + 100;
    } else if (hero) {
        x = hero->x;
        y = hero->y - 100 - pos_y;
        glow_x = hero->x;
        glow_y = hero->y - 50;
    }
}

void ob_effect_levelup::on_draw() {
    draw_self();
    static const platform::SpriteName glow{"sp_effect_levelup_brilho"};
    draw_sprite_ext(glow.get(world().sprites()), 0, glow_x, glow_y, 1, 1, 0, platform::c_white, alpha_brilho);
}

// ---- Small effects ----

void WallJumpBurst::created() {
    fx::play_one_of({global.sfx_voice_hero_atack_1, global.sfx_voice_hero_atack_2});
    fx::play(global.sfx_jump);
}

// Takes the hero's pose once, which is why its table entry stops the animation; the table then
// fades it by 0.2 a step.
void ob_hero_especial_rastro::created() {
    if (const platform::Instance* hero = the_hero()) {
        sprite_index = hero->sprite_index;
        image_index = hero->image_index;
        image_xscale = hero->image_xscale;
    }
}

void ob_especial_face::on_create() {
    scale = 0;
    frames = 0;
    set_timer(0, 10);
}

void ob_especial_face::on_alarm(int n) {
    if (n != 0) return;
    // The cutscene flag is released when this face leaves, so its ten-step timer also sets how
    // long the flag holds.
    global.cutscene = 0;
    world().destroy(*this);
}

// The shake is worked out from the view's corner each step, so it never adds up to a drift. Growth
// waits for the second step, when scale becomes 1.
void ob_especial_face::on_step() {
    const platform::View& v = world().view();
    x = v.x - fx::pick(fx::any(0, 7));
    y = v.y + fx::pick(fx::any(0, -7, 7));
    image_alpha -= 0.05;
    if (++frames >= 2) scale = 1;
    if (scale == 1) {
        image_xscale += 0.2;
        image_yscale += 0.2;
    }
}

void ob_effect_brilho_sp::on_step() {
    platform::World& w = world();
    const platform::View& v = w.view();
    // The aim is renewed each step because the target is fixed to the view, which may move.
    set_motion(30, fx::point_direction(x, y, v.x + 160, v.y + 58));
    image_alpha -= 0.01;
    platform::Rect box;
    const double px = v.x + 106, py = v.y + 58;
    // It is gone once its box covers the point 106 px into the view, short of the 160 it flies
    // towards. The right and bottom edges do not count as inside. The fade ends it if it never
    // gets there.
    const bool covers = w.bbox(*this, box) && px >= box.x1 && px < box.x2 && py >= box.y1 && py < box.y2;
    if (covers || image_alpha <= 0) w.destroy(*this);
}

namespace {

using fx::any;
using fx::one;
using End = EffectEnd;

constexpr auto dust_a = "sp_effect_fumaca_run_strip10";
constexpr auto dust_b = "sp_effect_fumaca_run_strip7";

// Each row is a whole effect: starting values, change per step and what ends it. The skills create
// several of these by name, so a renamed row needs its callers changed too. With a timer end, life
// fixes the final size: ob_hero_effect_especial_down grows from 0.1 by 0.2 for 60 steps, to 12.1.
const EffectKind small_effects[] = {
    effect_kind<ob_effect_circle_especial>({.name = "ob_effect_circle_especial",
                                            .sprite = "sp_effect_circle_especial", .scale = one(0.1),
                                            .scale_step = one(0.7), .angle_step = 1, .end = End::timer,
                                            .life = 80}),
    effect_kind({.name = "ob_hero_effect_especial_down", .sprite = "sp_effect_cicle", .scale = one(0.1),
                 .angle = one(90), .scale_step = one(0.2), .alpha_step = one(-0.005), .end = End::timer,
                 .life = 60}),
    effect_kind({.name = "ob_hero_effect_especial_down_part_2", .sprite = "sp_effect_cicle", .scale = one(0.1),
                 .angle = one(60), .depth = one(0.4), .scale_step = one(0.5), .alpha_step = one(-0.01),
                 .end = End::timer, .life = 30}),
    effect_kind({.name = "ob_hero_effect_corte", .sprite = "sp_hero_ataque_down_aerio_effect",
                 .alpha_step = one(-0.05), .end = End::alpha_below_zero}),
    effect_kind({.name = "ob_effect_fumaca_ataque_down_left", .sprite = dust_a, .sprite_alt = dust_b,
                 .image_speed = one(0.2), .xscale_sign = -1, .alpha_step = one(-0.01), .end = End::animation_end,
                 .water = true}),
    effect_kind({.name = "ob_effect_fumaca_ataque_down_right", .sprite = dust_a, .sprite_alt = dust_b,
                 .image_speed = one(0.2), .alpha_step = one(-0.01), .end = End::animation_end, .water = true}),
    // The right-hand burst behaves as the left one, mirrored, so the hero's push off a right wall ends too.
    effect_kind<WallJumpBurst>({.name = "ob_hero_effect_wall_jump_left", .sprite = "sp_hit", .image_speed = one(0.5),
                                .end = End::animation_end}),
    effect_kind<WallJumpBurst>({.name = "ob_hero_effect_wall_jump_right", .sprite = "sp_hit",
                                .image_speed = one(0.5), .xscale_sign = -1, .end = End::animation_end}),
    effect_kind({.name = "ob_effect_hero_ataque_carregado", .sprite = "sp_hero_ataque_carregado_effect",
                 .image_speed = one(0.075), .end = End::animation_end}),
    effect_kind({.name = "ob_effect_hero_ataque_down", .sprite = "sp_hero_ataque_down_effect",
                 .image_speed = one(0.25), .yscale_step = 0.15, .end = End::animation_end}),
    effect_kind<ob_hero_especial_rastro>({.name = "ob_hero_especial_rastro", .sprite = "", .image_speed = one(0),
                                          .depth = any(-10, -11), .alpha_step = one(-0.2),
                                          .end = End::alpha_below_zero}),
    effect_kind({.name = "ob_hero_magia_effect", .sprite = magic_blast_sprite, .alpha = one(0.2),
                 .alpha_step = one(-0.04), .end = End::alpha_below_zero}),
};

}  // namespace

void register_special_effect_kinds(platform::KindRegistry& reg) {
    // Both bar breaks are registered as children of this kind, which lets one exists check on the
    // parent find either.
    reg.add<ob_efeito_quebra_barra_especial_parent>("ob_efeito_quebra_barra_especial_parent");
    reg.add<ob_efeito_quebra_barra_especial_part_1, ob_efeito_quebra_barra_especial_parent>(
           "ob_efeito_quebra_barra_especial_part_1")
        .sprite("sp_efeito_quebra_barra_especial");
    reg.add<ob_efeito_quebra_barra_especial_part_2, ob_efeito_quebra_barra_especial_parent>(
           "ob_efeito_quebra_barra_especial_part_2")
        .sprite("sp_efeito_quebra_barra_especial");
    reg.add<ob_background_especial>("ob_background_especial").sprite("bac_especial");
    // The wave's id is also stored in kinds_above, for code that looks the kind up there.
    kinds_above().special_cut =
        reg.add<ob_hero_especial_corte>("ob_hero_especial_corte").sprite("sp_hero_especial_corte").id();
    reg.add<ob_hero_magia>("ob_hero_magia").sprite(std::string(magic_blast_sprite));
    reg.add<ob_hero_effect_rastro>("ob_hero_effect_rastro");
    reg.add<ob_effect_levelup>("ob_effect_levelup").sprite("sp_effect_levelup");
    reg.add<ob_especial_face>("ob_especial_face").sprite("sp_menu_hero_face");
    reg.add<ob_effect_brilho_sp>("ob_effect_brilho_sp").sprite("sp_efeito_brilho_sp");
    // The table's rows become kinds under ob_short_lived.
    add_effect_kinds(reg, small_effects, platform::kind<ob_short_lived>());
}

}  // namespace game
