/*
 * Runs the short-lived things water throws up. A splash widens until its animation ends and, over
 * shallow water, also sounds and sends up a ring. The drip source is an unseen double of the hero
 * that sheds drops on a timer while he is out of the water, and bubbles rise until they fade or
 * leave the water.
 */
#include "world/water_effects.hpp"

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "platform/runtime/world.hpp"
#include "world/rain_director.hpp"
#include "world/water_surface.hpp"

namespace game {
namespace {

constexpr int splash_sound_limit = 5;  // a splash sounds only while fewer than this many exist
constexpr int drip_every = 2, drip_frames = 150;
constexpr double bubble_fade = 0.005;

const EffectKind ring_kind[] = {effect_kind<ob_effect_water_splash_2>(EffectRow{
    .name = "ob_effect_water_splash_2",
    .sprite = "sp_effect_water_splash",
    .image_speed = fx::one(0),
    .frame = fx::one(3),
    .vspeed = -1.5,
    .scale_step = fx::one(0.05),
    .alpha_step = fx::one(-0.05),
})};

bool first_surface_deep(platform::World& w) {
    // Only the first surface is asked, so in a room with several its no_fundo decides for every
    // splash; with no surface at all the water counts as shallow.
    const o_water* first = w.first<o_water>();
    return first && first->no_fundo != 0;
}

}  // namespace

void ob_effect_water_splash::on_create() {
    platform::World& w = world();
    image_speed = 0.5;
    image_alpha = 0.3;
    scala = 0.05;
    if (first_surface_deep(w)) return;  // a deep hero's splashes are silent and ringless
    if (w.count(platform::kind<ob_effect_water_splash>()) < splash_sound_limit) fx::play(global.sfx_water_splash);
    fx::create(platform::kind<ob_effect_water_splash_2>(), x, y, depth);
}

void ob_effect_water_splash::on_step() {
    image_xscale += scala;
    image_yscale += scala;
}

void ob_effect_water_splash::on_animation_end() { world().destroy(*this); }

void ob_effect_hero_water_gota::on_step() {
    const HeroBody* hero = the_hero();
    if (!hero) return;  // it waits without counting
    x = hero->x;
    y = hero->y;
    sprite_index = hero->sprite_index;
    // Sprite, mask and scale are taken over before the water test so that it is made with the
    // hero's present body.
    mask_index = hero->mask_index;
    image_xscale = hero->image_xscale;
    image_yscale = hero->image_yscale;
    // Frames in the water neither count nor start a drip, and cont keeps its value, so going back
    // in only puts off the end.
    if (world().place_meeting(*this, x, y, platform::kind<o_water>())) return;
    if (!timer_running(0)) set_timer(0, drip_every);
    // Counting starts at 1, so the source goes after 149 dry steps.
    cont += 1;
    if (cont >= drip_frames) world().destroy(*this);
}

void ob_effect_hero_water_gota::on_alarm(int n) {
    if (n != 0) return;
    // The hero may have gone since the timer was set.
    if (const HeroBody* hero = the_hero())
        world().create_depth<ob_effect_chuva_gota>(hero->x + fx::uniform(-50, 50), hero->y - 50, depth);
}

void ob_effect_water_bolha::on_create() {
    scala = fx::pick(fx::any(1, 1.2, 0.5));
    image_xscale = image_yscale = scala;
    hspeed = fx::pick(fx::any(0, 0.5, 0.1, 0.25));
    vspeed = fx::pick(fx::any(-0.5, -1));
}

void ob_effect_water_bolha::on_step() {
    // From full opacity this allows about 200 steps, enough to rise 100 px at the slow speed or
    // 200 px at the fast one.
    image_alpha -= bubble_fade;
    // It bursts at the surface line: out of every surface's box.
    if (image_alpha < 0 || !world().collision_point(x, y, platform::kind<o_water>())) world().destroy(*this);
}

void register_water_effect_kinds(platform::KindRegistry& reg) {
    reg.add<ob_effect_water_splash>("ob_effect_water_splash").sprite("sp_effect_water_splash");
    add_effect_kinds(reg, ring_kind, platform::kind<ob_short_lived>());
    reg.add<ob_effect_hero_water_gota>("ob_effect_hero_water_gota");
    reg.add<ob_effect_water_bolha>("ob_effect_water_bolha").sprite("sp_effect_water_bolha");
}

}  // namespace game
