/*
 * Plays a journey's two light columns and carries its state between rooms. The departure light
 * throws the hero up at frame 60 and creates the carrier at frame 100; the carrier is persistent,
 * whitens the view and starts the room-change fade 100 frames later. When a room starts with
 * global.load at 0, the carrier puts a second light at that room's portal and lets the white fall
 * again. That light has chegando set, so its timers lead to arrive(), which ends the journey
 * through end_portal_journey().
 */
#include "world/portal_journey.hpp"

#include <vector>

#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "core/room_change_hooks.hpp"
#include "core/view_fill.hpp"
#include "platform/runtime/world.hpp"
#include "story/cutscene_kit.hpp"
#include "world/portal.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;

constexpr double light_grow_x = 0.005, light_grow_y = 0.3, light_full_y = 5;
constexpr double light_alpha_step = 0.01;
constexpr double light_shake = 5;
constexpr int light_shake_frames = 10;
constexpr double start_scale = 0.1;
constexpr int stone_frames = 4;
constexpr double stone_grow = 0.005, stone_rise = -0.2, stone_lift = -0.01, stone_turn = 1;

double in_front_of_hero(double fallback) {
    const Instance* hero = the_hero();
    return hero ? hero->depth - 1 : fallback;
}

}  // namespace

// Reached from arrive() and, in a room without a portal, from the carrier itself. In that case
// destroy_all takes the caller too, which is why it returns straight afterwards.
void end_portal_journey() {
    World& w = World::current();
    sc_cutscene_end();
    w.destroy_all(platform::kind<ob_portal_save_muda_room>());
    global.teleporte_room = 0;
}

// ---------------------------------------------------------------- light column

void ob_portal_save_luz::on_create() {
    image_xscale = image_yscale = start_scale;
    image_alpha = 0;
    sprite_index = fx::sprite("sp_portal_save_luz");
    depth = in_front_of_hero(depth);
    fx::play(global.sfx_gate_tremor_open);
    set_timer(timer_stone, 1);
    set_timer(timer_throw, throw_frames);
    set_timer(timer_carrier, carrier_frames);
}

// Overrides the width and alpha that on_create() set, so it has to be called after creation. The
// height is left at 0.1 and still shoots up in on_step().
void ob_portal_save_luz::open_at_once() {
    chegando = 1;
    image_xscale = 1;
    image_alpha = 1;
}

void ob_portal_save_luz::on_step() {
    // From 0.1 the width needs about 180 steps to reach 1, while the height passes 5 after 17
    // steps, so the column first appears as a thin line and then widens.
    if (image_xscale < 1) image_xscale += light_grow_x;
    if (image_yscale < light_full_y) image_yscale += light_grow_y;
    image_alpha += light_alpha_step;
    sc_effect_tremor(light_shake, light_shake_frames);
}

void ob_portal_save_luz::on_alarm(int n) {
    World& w = world();
    switch (n) {
        case timer_stone: {
            const double sx = x + fx::uniform(-stone_spread, stone_spread);
            const double sd = depth + fx::pick(fx::any(-1, 1));
            Instance* s = w.create_depth<ob_portal_save_ped>(sx, y, sd);
            s->image_index = static_cast<double>(w.random().integer(stone_frames - 1));
            set_timer(timer_stone, stone_every);
            return;
        }
        case timer_throw:
            fx::play(global.sfx_ativar_especial);
            if (chegando == 0)
                if (HeroBody* hero = the_hero()) {
                    hero->yvel = throw_speed;
                    hero->sprite_index = global.hero_sp_pulo_arma;
                    sc_effect_ring_maior(*hero);
                }
            return;
        case timer_carrier:
            if (chegando == 0) {
                // A journey has one carrier, since a second would run its own veil and fade timer.
                // In a room without a HUD layer it goes on Instances.
                if (!w.exists<ob_portal_save_muda_room>())
                    w.create<ob_portal_save_muda_room>(x, y, w.layer_exists("HUD") ? "HUD" : "Instances");
            } else {
                // Armed from a lower-numbered timer, it counts down in this same pass: one frame more.
                set_timer(timer_end, end_after_carrier + 1);
            }
            return;
        case timer_end: return arrive();
        default: return;
    }
}

// The stones still rising fall as debris, and the hero has play back.
void ob_portal_save_luz::arrive() {
    World& w = world();
    // The stones are gathered first because the loop below creates and destroys instances, which
    // should not happen while for_each is walking them.
    std::vector<Instance*> stones;
    w.for_each<ob_portal_save_ped>([&](ob_portal_save_ped& s) { stones.push_back(&s); });
    for (Instance* s : stones) {
        auto* piece = w.create_depth<ob_stage_1_ped_chao>(s->x, s->y, s->depth);
        piece->sprite_index = s->sprite_index;
        piece->image_index = s->image_index;
        piece->image_xscale = s->image_xscale;
        piece->image_yscale = s->image_yscale;
        w.destroy(*s);
    }
    end_portal_journey();
    sc_effect_ring_maior(*this);
    fx::play(global.sfx_ataque_down_aerio_chao);
    w.destroy(*this);
}

void ob_portal_save_luz::on_draw() { draw_self(); }

// ---------------------------------------------------------------- stones

void ob_portal_save_ped::on_create() {
    sprite_index = fx::sprite("sp_portal_save_ped");
    image_alpha = 0;
    image_speed = fx::uniform(0.1, 0.2);
    scale = fx::pick(fx::any(0.5, 1, 0.3, 0.2));
    image_xscale = image_yscale = scale;
    vspeed = stone_rise;
    set_timer(timer_fade, fade_frames);
}

void ob_portal_save_ped::on_alarm(int n) {
    if (n == timer_fade) sumindo = 1;
}

void ob_portal_save_ped::on_step() {
    image_xscale += stone_grow;
    image_yscale += stone_grow;
    vspeed += stone_lift;
    image_angle += stone_turn;
    image_alpha += sumindo == 0 ? alpha_step : -alpha_step;
    // Tested after the alpha has changed: a new stone starts at 0 and is raised to 0.04 first,
    // otherwise it would be destroyed on its first step.
    if (image_alpha <= 0) world().destroy(*this);
}

void ob_portal_save_ped::on_room_end() { world().destroy(*this); }

// ---------------------------------------------------------------- carrier

void ob_portal_save_muda_room::on_create() {
    persistent = true;
    global.teleporte_room = 1;
    alpha = 0;
    voltar = 0;
    set_timer(timer_fade, fade_frames);
}

void ob_portal_save_muda_room::on_step() { alpha += voltar == 0 ? rise_per_frame : -fall_per_frame; }

void ob_portal_save_muda_room::on_alarm(int n) {
    if (n == timer_fade) start_room_change_fade();  // adds none while one darkens the screen
}

void ob_portal_save_muda_room::on_room_start() {
    World& w = world();
    // A journey given up on the way (a destination that could not be read) leaves nothing behind.
    if (global.teleporte_room != 1) return w.destroy(*this);
    // While global.load is set this is not yet the destination, so the carrier waits for the next
    // room start with teleporte_room still 1.
    if (global.load != 0) return;
    auto* portal = w.first<ob_portal_save>();
    if (!portal) {
        // No portal to arrive at: play goes on where the hero was placed.
        end_portal_journey();
        return;
    }
    auto* light = w.create_depth<ob_portal_save_luz>(portal->x, portal->y + ob_portal_save::light_below,
                                                     in_front_of_hero(portal->depth - 1));
    light->open_at_once();
    // From here the veil loses 0.01 a step, so an alpha of 0.6 is gone after 60 steps. The carrier
    // itself stays until the light's arrive(), about 180 frames after the light was made.
    voltar = 1;
}

void ob_portal_save_muda_room::on_draw() {
    if (global.load == 0) fill_view(platform::c_white, alpha);
}

}  // namespace game
