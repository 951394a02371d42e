/*
 * Blows sand streaks across the view one after another and, by a small chance at a streak's birth,
 * starts a storm that slows heroes and drags enemies. Streak and storm share one life: opacity
 * climbs until timer 0 sets sumir, then falls at the same rate until the instance destroys itself.
 * Both read the wind from global.vento_areia_dir, which a storm draws afresh as it ends, so
 * streaks and storms born later follow the new direction.
 */
#include "world/stage3_wind.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "core/ground.hpp"
#include "core/helpers_math.hpp"
#include "core/kinds_above.hpp"
#include "platform/runtime/world.hpp"
#include "world/platforms_hazard_hooks.hpp"

namespace game {
namespace {

constexpr const char* streak_layer = "vento";
constexpr double view_w = 1024, view_h = 576;
constexpr double streak_alpha_vel_max = 0.2;
constexpr double streak_fade_after_max = 1000;
const platform::SpriteName sand_band{"sp_stage_3_vento_areia"};

bool wind_right() { return global.vento_areia_dir == "right"; }

void play_loop(platform::SoundId sound) {
    if (sound != platform::no_sound) platform::World::current().audio().play(global.sfx, sound, true);
}
void stop(platform::SoundId sound) {
    platform::Audio& audio = platform::World::current().audio();
    if (sound != platform::no_sound && audio.is_playing(sound)) audio.stop(sound);
}

// Every living hero; his kind belongs to the hero, which builds on the world.
template <class Fn>
void for_each_hero(Fn fn) {
    // The kind is looked up at each call and may still be no_kind, in which case there is nobody
    // to visit.
    const platform::KindId hero = kinds_above().living_hero;
    if (hero != platform::no_kind) platform::World::current().for_each(hero, fn);
}

}  // namespace

// ---------------------------------------------------------------- streaks

void ob_stage_3_ventania_control::on_step() {
    platform::World& w = world();
    // The next streak waits until the last has destroyed itself, and a room without the layer gets
    // none.
    if (w.exists<ob_stage_3_vento>() || !w.layer_exists(streak_layer)) return;
    const platform::View& v = w.view();
    w.create<ob_stage_3_vento>(v.x + fx::uniform(0, view_w), v.y + fx::uniform(-view_h, view_h), streak_layer);
}

void ob_stage_3_vento::on_create() {
    platform::World& w = world();
    // Each streak rolls once, at birth; the exists test keeps a second storm from starting over a
    // running one.
    if (chance(storm_percent) && !w.exists<ob_stage_3_vento_areia>())
        w.create_depth<ob_stage_3_vento_areia>(x, y, depth);
    const double sense = wind_right() ? 1 : -1;
    hspeed = sense * speed;
    image_xscale = sense;
    alpha_vel = fx::uniform(0, streak_alpha_vel_max);
    sumir_time = fx::uniform(0, streak_fade_after_max);
    image_alpha = 0;
    set_timer(0, static_cast<int>(sumir_time));
}

void ob_stage_3_vento::on_step() {
    if (sumir == 0) {
        // Left uncapped so that the fade lasts as long as the rise: with alpha_vel 0.1 and 300
        // frames of rise it nears 30, needs about 300 frames to fall, and looks paler only in the
        // last ten.
        image_alpha += alpha_vel;
        return;
    }
    image_alpha -= alpha_vel;
    if (image_alpha <= 0) world().destroy(*this);
}

void ob_stage_3_vento::on_alarm(int n) {
    if (n == 0) sumir = 1;
}

// Past 1 it shows fully opaque.
void ob_stage_3_vento::on_draw() {
    draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend,
                    std::min(image_alpha, 1.0));
}

// ---------------------------------------------------------------- sandstorm

RunSpeeds storm_speeds(double facing, const std::string& wind) {
    // Any wind other than "right" counts as left, and a facing of 0 is calm in both. Facing -1 in
    // a "right" wind gives 2 and 6.
    const bool into_wind = wind == "right" ? facing < 0 : facing > 0;
    return into_wind ? against_wind_speeds : calm_speeds;
}

void ob_stage_3_vento_areia::on_create() {
    a = 0;
    alpha = 0;
    sumir = 0;
    play_loop(global.sfx_stage_3_area_vento);
    image_xscale = wind_right() ? 1 : -1;
    // The kind is registered without a sprite, so the band is set here.
    sprite_index = sand_band.get(world().sprites());
    set_timer(0, rise_frames);
}

void ob_stage_3_vento_areia::on_draw_begin() {
    x = world().view().x;
    y = world().view().y;
}

void ob_stage_3_vento_areia::on_step() {
    a += scroll;
    if (sumir == 0) {
        // About 4.5 after 900 steps: the band is opaque from about step 200, and the fall takes as
        // long as the rise. A cap at 1 here would end the storm some 200 steps after the turn.
        alpha += alpha_step;
    } else {
        alpha -= alpha_step;
        if (alpha <= 0) {
            world().destroy(*this);
            return;
        }
    }
    // Reached after about 40 steps of rise. In the last 40 or so of the fall no speeds are written
    // here; wind_up sets the calm ones at the end.
    if (alpha <= felt_above) return;
    blow_on_heroes();
    push_enemies();
}

void ob_stage_3_vento_areia::blow_on_heroes() {
    const std::string& wind = global.vento_areia_dir;
    for_each_hero([&](platform::Instance& hero) {
        const RunSpeeds s = storm_speeds(hero.image_xscale, wind);
        hazard_run_speeds(hero, s.vel_run, s.dash_vel);
    });
}

// Each moving enemy drifts by the level part of a 7 px step towards the view's top corner downwind. The way is
// tested with the enemy's own body a pixel above its feet, so a wall stops the drift and the enemy's own
// wall test height (yplus) stays its own.
void ob_stage_3_vento_areia::push_enemies() {
    platform::World& w = world();
    const double tx = wind_right() ? x + view_w : x;
    const double ty = y;
    w.for_each<ob_inimigo_parent>([&](ob_inimigo_parent& e) {
        if (e.xvel == 0) return;
        const double dir = fx::point_direction(e.x, e.y, tx, ty) * std::numbers::pi / 180;
        // Only the level part is used: an enemy 300 px left of the corner and 400 px below it is
        // 500 px away, so it drifts 7 * 0.6 = 4.2 px.
        const double dx = enemy_push * std::cos(dir);
        if (!w.place_meeting(e, e.x + dx, e.y - 1, platform::kind<ob_chao>())) e.x += dx;
    });
}

void ob_stage_3_vento_areia::on_alarm(int n) {
    if (n == 0) sumir = 1;
}

// The band tiled across the view like draw_sprite_tiled_horizontal, at the storm's opacity (opaque past 1).
void ob_stage_3_vento_areia::on_draw() {
    platform::World& w = world();
    if (!w.sprites().valid(sprite_index) || alpha <= 0) return;
    const double tile = w.sprites().info(sprite_index).width;
    // The loop below advances by tile, so it needs a width above zero.
    if (tile <= 0) return;
    const double x0 = wind_right() ? x + a : x - a;
    const platform::View& v = w.view();
    // fmod keeps the sign of its first argument, and taking off one more tile makes the first copy
    // start at or before the view's left edge either way. With a 100 px tile and a at 70 it starts
    // at -30 in a right wind and at -170 in a left one.
    for (double left = v.x + std::fmod(x0 - v.x, tile) - tile; left < v.x + v.w + tile; left += tile)
        draw_sprite_ext(sprite_index, 0, left, y, 1, 1, 0, platform::c_white, std::min(alpha, 1.0));
}

void ob_stage_3_vento_areia::on_destroy() { wind_up(); }
void ob_stage_3_vento_areia::on_room_end() { wind_up(); }

// The roar stops, every hero runs at his own speeds again and the wind turns where it will.
void ob_stage_3_vento_areia::wind_up() {
    // Both the destroy and the room end lead here; a second pass would draw the wind again.
    if (wound_up_) return;
    wound_up_ = true;
    stop(global.sfx_stage_3_area_vento);
    for_each_hero([](platform::Instance& hero) { hazard_run_speeds(hero, calm_speeds.vel_run, calm_speeds.dash_vel); });
    global.vento_areia_dir = world().random().integer(1) == 0 ? "left" : "right";
}

void register_stage3_wind_kinds(platform::KindRegistry& reg) {
    reg.add<ob_stage_3_ventania_control>("ob_stage_3_ventania_control");
    reg.add<ob_stage_3_vento, ob_render>("ob_stage_3_vento").sprite("sp_stage_3_vento").not_nameable();
    reg.add<ob_stage_3_vento_areia, ob_render>("ob_stage_3_vento_areia").not_nameable();
}

}  // namespace game
