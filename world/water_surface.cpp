/*
 * Runs a body of liquid whose surface ripples as the hero moves through it. Each o_water fits its
 * simulation to its own box, advances it only while the hero is near and paints it in place of its
 * sprite. interact turns a wader's speed into waves, splashes, drips and sounds, and leaves his
 * position behind for the trail bubble on timer 0; timer 1 feeds the bubbles of deep water, where
 * no_fundo is 1.
 */
#include "world/water_surface.hpp"

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "core/kinds_above.hpp"
#include "platform/runtime/world.hpp"
#include "world/water_effects.hpp"

namespace game {
namespace {

constexpr platform::Color line_colour = platform::make_color_rgb(52, 152, 219);
constexpr platform::Color bottom_colour = platform::make_color_rgb(41, 128, 185);
constexpr double line_alpha = 0.3, bottom_alpha = 1;
constexpr double simulated_within = 200;
constexpr int deep_bubbles_every = 10, trail_bubble_every = 100;
constexpr double wake_share = 0.6, fall_share = 2;

}  // namespace

void o_water::set_up() {
    platform::Rect box;
    // Without a bounding box the surface shrinks to a point at the instance's position.
    if (!world().bbox(*this, box)) box = {x, y, x, y};
    platform::LiquidSettings s;
    // Any version other than "PC" gets a far coarser surface.
    s.columns = global.game_versao == "PC" ? 450 : 5;
    s.tension = 0.1;
    s.dampening = 0.025;
    s.spread = 0.5;
    s.wave = 0.5;
    s.speed = 10;
    s.left = box.x1;
    s.top = box.y1;
    s.right = box.x2;
    s.bottom = box.y2;
    surface_.setup(s);
}

void o_water::on_create() {
    no_fundo = 0;
    set_up();
}

// Instance values may have moved or stretched it after creation.
void o_water::on_room_start() { set_up(); }

void o_water::on_step() {
    // Beyond 200 px, or with no hero, the waves stand as they were and go on when he returns.
    if (const HeroBody* hero = the_hero(); hero && fx::box_gap(*this, *hero) < simulated_within) surface_.advance();
    if (no_fundo == 1 && !timer_running(1)) set_timer(1, deep_bubbles_every);
}

void o_water::on_alarm(int n) {
    platform::World& w = world();
    if (n == 0) {
        // Rises from the place interact last noted, which he may have left since.
        w.create_depth<ob_effect_water_bolha>(bolha_posx, bolha_posy, depth - 1);
    } else if (n == 1) {
        w.create_depth<ob_effect_water_bolha>(w.view().x + fx::uniform(0, 1024), w.view().y + fx::uniform(0, 500),
                                              depth - 1);
        if (const HeroBody* hero = the_hero())
            w.create_depth<ob_effect_water_bolha>(hero->x, hero->y - 50, hero->depth - 1);
    }
}

void o_water::on_draw() {
    platform::World& w = world();
    surface_.draw(w.renderer(), w.draw_origin_x(), w.draw_origin_y(), line_colour, bottom_colour, line_alpha,
                  bottom_alpha);
}

namespace water {

void wading_sound() {
    // Silent only when both sounds are already playing, so one that runs alone can still be joined
    // by the other.
    if (fx::playing(global.sfx_water_run) && fx::playing(global.sfx_water_run_2)) return;
    fx::play_one_of({global.sfx_water_run, global.sfx_water_run_2});
}

void interact(const platform::Instance& hero, const Wader& b) {
    platform::World& w = hero.world();
    for (platform::Instance* inst : w.place_list(hero, hero.x, hero.y, platform::kind<o_water>())) {
        auto& water = static_cast<o_water&>(*inst);
        platform::LiquidSurface& s = water.surface();
        // y grows downwards, so this asks for a falling body at or below the line. A fall at 6
        // strikes the surface with 12.
        if (s.spans(b.x) && b.y >= s.height_at(b.x) && b.yvel > 0) s.splash(b.x, fall_share * b.yvel);
        if (water.no_fundo == 0) {
            // Going down and coming up both splash, but only below the resting top, not the moving
            // wave line.
            if (b.yvel != 0 && b.y > s.settings().top)
                w.create_depth<ob_effect_water_splash>(b.x, s.settings().top - 19, b.depth - 1);
            // Coming up starts the drips, and the exists test keeps a single source while he bobs.
            if (b.yvel < 0 && !w.exists<ob_effect_hero_water_gota>())
                w.create_depth<ob_effect_hero_water_gota>(b.x, b.y, b.depth);
        }
        // Being knocked back against his facing leaves no wake.
        double wake = 0;
        // The wake is positive whichever way he goes: xvel 5 facing right and -5 facing left both
        // give 3.
        if (b.xscale == 1 && b.xvel > 0) wake = wake_share * b.xvel;
        if (b.xscale == -1 && b.xvel < 0) wake = wake_share * -b.xvel;
        if (wake != 0) {
            s.splash(b.x, wake);
            if (water.no_fundo == 0) wading_sound();
        }
        water.bolha_posx = b.x;
        water.bolha_posy = b.y;
        // The position above is refreshed on each call, but a running timer is left to finish;
        // restarting it each time would keep the bubble from ever coming.
        if (!water.timer_running(0)) water.set_timer(0, trail_bubble_every);
    }
}

void splash_all(double x, double speed) {
    platform::World::current().for_each<o_water>([&](o_water& water) { water.surface().splash(x, speed); });
}

}  // namespace water

void register_water_surface_kinds(platform::KindRegistry& reg) {
    // The id is also stored in kinds_above, where code can find the water without knowing o_water.
    kinds_above().water_surface = reg.add<o_water>("o_water").sprite("sp_mask_chao").id();
}

}  // namespace game
