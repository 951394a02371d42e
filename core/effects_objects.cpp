/*
 * Holds the behaviour of effects that need more than numbers: random motion chosen at creation,
 * movement in each step, their own drawing and, for many, their own removal. Removal comes from a
 * timer, the end of an animation, opacity falling below 0 or leaving the room. Screen effects take
 * their position from the view each time, so they stay with the camera.
 */
#include "core/effects_objects.hpp"

#include <algorithm>

#include "core/effects.hpp"
#include "core/globals.hpp"
#include "core/ground.hpp"
#include "core/helpers_math.hpp"
#include "core/hero_body.hpp"
#include "core/kinds_above.hpp"
#include "platform/runtime/world.hpp"

namespace game {

namespace {
// The corners are offsets from the view's top left corner, not room positions.
void view_rect(double left, double top, double right, double bottom, platform::Color colour, double alpha) {
    const platform::View& v = fx::world().view();
    fx::draw_rect(v.x + left, v.y + top, v.x + right, v.y + bottom, colour, alpha);
}
}  // namespace

// ---- Hit feedback ----

void ob_efeito_hit_dano::created() {
    vel = fx::uniform(-7, 7);
    yvel = -fx::uniform(0, 8);
    rot = fx::pick(fx::any(1, -1));
}

// y grows downward, so a start at yvel -6 rises for about 20 steps of 0.3 before the shard falls.
void ob_efeito_hit_dano::stepped() {
    yvel += 0.3;
    x += vel;
    y += yvel;
    image_angle += rot;
}

void ob_efeito_hit_slash::created() {
    const platform::Instance* hero = the_hero();
    // Moves away from the hero: with the hero at 100 and the slash at 140 it goes right. Without a
    // hero it goes left.
    hspeed = hero && hero->x < x ? 5 : -5;
}

void ob_effect_tela_hit_effect::stepped() {
    const platform::View& v = fx::world().view();
    x = v.x + global.wscreen / 2;
    y = v.y + global.hscreen / 2;
}

void ob_effect_hit_tela_branca::on_create() {
    // Rolled once, so a flash that doesn't show still lives out its timer.
    shows = chance(50);
    set_timer(0, 1);
}
void ob_effect_hit_tela_branca::on_alarm(int n) {
    if (n == 0) world().destroy(*this);
}
void ob_effect_hit_tela_branca::on_draw() {
    if (shows) view_rect(0, 0, world().view().w, world().view().h, platform::c_white, 0.4);
}

void ob_effect_dano_hero::on_create() { set_timer(0, 2); }
void ob_effect_dano_hero::on_alarm(int n) {
    if (n == 0) world().destroy(*this);
}
void ob_effect_dano_hero::on_draw() {
    const platform::View& v = world().view();
    static const platform::SpriteName tint{"sp_efeito_dano_tela_hero"};
    fx::draw_stretched(tint.get(world().sprites()), 0, v.x, v.y, v.x + v.w, v.y + v.h, platform::c_white, 0.5);
}

// The timer of one step is counted at the slowed speed, so the hold lasts about a tenth of a
// second.
void ob_effect_hit_time::on_create() {
    world().set_game_speed(10);
    set_timer(0, 1);
}
void ob_effect_hit_time::on_alarm(int n) {
    if (n != 0) return;
    // The normal speed comes back here, so the object has to live until its alarm fires.
    world().set_game_speed(global.frame_rate);
    world().destroy(*this);
}

// ---- Death and destruction ----

void ob_explosao_inimigo::created() { fx::play(global.sfx_ini_explosao); }

void ob_explosao_inimigo::on_animation_end() {
    platform::KindId shard = kind_named("ob_efeito_morte_inimigo");
    for (int i = 0; i < 6; ++i) fx::create(shard, x, y, depth);
    world().destroy(*this);
}

void ob_stage_1_ped_chao::on_create() {
    image_speed = 0;
    // image_speed is 0, so the frame picked here stays for life. The choice is narrower while an
    // instance of the cave_music kind exists.
    image_index = static_cast<double>(world().random().integer(world().exists(kinds_above().cave_music) ? 2 : 6));
    image_alpha = 1;
    xvel = 0;
    yvel = -fx::uniform(0, 8);
    angle = fx::uniform(-10, 10);
    vel = fx::uniform(-8, 8);
    // kik and kik2 record that the first and second bounce are spent, apagar starts the fade and
    // rodar allows the spin.
    kik = kik2 = apagar = 0;
    rodar = 1;
    depth = fx::pick(fx::any(-1, 0));
}

constexpr double fallen_margin = 64;

void ob_stage_1_ped_chao::on_step() {
    platform::World& w = world();
    const platform::KindId ground = platform::kind<ob_chao>();
    if (!w.place_meeting(*this, x, y, ground)) {
        yvel += 0.3;
        if (rodar == 1) image_angle += angle;
    } else {
        yvel = 0;
        xvel = 0;
    }
    if (apagar == 1) {
        // From full opacity this takes about 500 steps.
        image_alpha -= 0.002;
        if (image_alpha < 0) {
            w.destroy(*this);
            return;
        }
    }
    // Looks one pixel lower, so a piece standing on the ground without overlapping it counts as
    // landed. The first contact throws it up at up to 8, the second at up to 4, and the third
    // stops it and starts the fade.
    if (w.place_meeting(*this, x, y + 1, ground)) {
        if (kik == 0) {
            yvel = -fx::uniform(0, 8);
            kik = 1;
        } else if (kik2 == 0) {
            yvel = -fx::uniform(0, 4);
            kik2 = 1;
        } else {
            xvel = yvel = 0;
            rodar = 0;
            apagar = 1;
        }
    }
    x += xvel;
    y += yvel;
    // Set after the move, so the first step is purely vertical. A landed piece stays still because
    // the code above clears xvel again in each step before x changes.
    if (angle != 0) xvel = vel;
    // One that fell past a gap in the floor finds no ground to fade on.
    if (y > w.room_height() + fallen_margin) w.destroy(*this);
}

// ---- Sparkles, light and fire ----

void ob_effect_tap::created() {
    platform::KindId star = kind_named("ob_effect_mouse_tap_star");
    for (int i = 0; i < 3; ++i) {
        platform::Instance* s = fx::create(star, x, y, depth - 1);
        // Gives up at the first star that can't be created, before s is used.
        if (!s) return;
        s->image_speed = 0;
        s->image_index = fx::pick(fx::any(0, 1));
        s->set_motion(1 + fx::uniform(0, 2), fx::uniform(0, 360));
    }
}

void ob_effect_brilho_luz::on_create() {
    alpha_1 = alpha_2 = 0;
    sc_effect_ring(*this);
    set_timer(0, 10);
}
void ob_effect_brilho_luz::on_alarm(int n) {
    if (n == 0) sc_effect_ring(*this);
}
void ob_effect_brilho_luz::on_step() {
    // The two layers turn against each other. At 0.04 a step the large one reaches 0.4 in 10
    // steps, about when the second ring appears, and the small one reaches 0.2 in 5.
    angle_1 += 1;
    angle_2 -= 1;
    alpha_1 = std::min(0.4, alpha_1 + 0.04);
    alpha_2 = std::min(0.2, alpha_2 + 0.04);
}
void ob_effect_brilho_luz::on_draw() {
    platform::World& w = world();
    const platform::SpriteInfo* s = w.sprites().valid(sprite_index) ? &w.sprites().info(sprite_index) : nullptr;
    if (!s || s->texture == platform::no_texture) return;
    const double dx = x - w.draw_origin_x(), dy = y - w.draw_origin_y();
    w.renderer().draw_texture_frame(s->texture, 0, s->width, s->height, s->origin_x, s->origin_y, dx, dy, 1, 1,
                                    angle_1, platform::c_white, alpha_1);
    w.renderer().draw_texture_frame(s->texture, 0, s->width, s->height, s->origin_x, s->origin_y, dx, dy, 0.6, 0.6,
                                    angle_2, platform::c_white, alpha_2);
}

void ob_efeito_fogo::on_create() {
    image_speed = 0;
    image_index = 0;
    image_xscale = image_yscale = fx::pick(fx::any(0.1, 0.5, 1));
    growth = fx::uniform(0.002, 0.005);
    image_alpha = fx::uniform(0.2, 0.8);
    // Opacity lost per step. Together with the starting opacity it gives a life of about 20 steps
    // (0.2 at 0.01) to 400 (0.8 at 0.002).
    life = fx::uniform(0.002, 0.01);
    vspeed = fx::uniform(-3, -1);
    movx = fx::uniform(0, 4);
    w = 120;
    constexpr platform::Color colours[] = {platform::make_color_rgb(255, 160, 64),
                                           platform::make_color_rgb(255, 255, 0),
                                           platform::make_color_rgb(128, 128, 128)};
    colour = colours[world().random().integer(2)];
}

void ob_efeito_fogo::on_step() {
    image_xscale += growth;
    image_yscale += growth;
    image_alpha -= life;
    // With movx 3 the sideways speed swings between -3 and 1; with movx 1 both ends are -1 and the
    // drift is steady.
    hspeed = wave(-movx, movx - 2, w, 0);
    if (image_alpha < 0) world().destroy(*this);
}

void ob_efeito_fogo::on_draw() { fx::draw_like(*this, colour, image_alpha, platform::BlendMode::additive); }

// ---- Screen flashes ----

void ob_effect_tela_pisca_color::on_create() { image_alpha = 1; }
void ob_effect_tela_pisca_color::on_step() {
    // 1 / 0.009 is a little over 111, so the flash is gone on the 112th step.
    image_alpha -= 0.009;
    if (image_alpha < 0) world().destroy(*this);
}
void ob_effect_tela_pisca_color::on_draw() {
    const platform::View& v = world().view();
    x = v.x;
    y = v.y;
    view_rect(0, 0, global.wscreen, global.hscreen, static_cast<platform::Color>(pisca_color), image_alpha);
}
void ob_effect_pisca_tela::on_create() { set_timer(0, 10); }
void ob_effect_pisca_tela::on_alarm(int n) {
    if (n == 0) world().destroy(*this);
}
// The size is fixed instead of read from the view: it overhangs by 50 px at the left and top and
// covers views up to 818 by 482.
void ob_effect_pisca_tela::on_draw() { view_rect(-50, -50, 818, 482, platform::c_white, 1); }

}  // namespace game
