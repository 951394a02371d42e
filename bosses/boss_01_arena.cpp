/*
 * Leads from the stage to the boss's arena. The portal watches the hero's distance and, once the
 * road is open, creates a loading scene over the view. That scene darkens the screen, swaps the
 * stage for the arena in a chain of timers, then creates the intro and lightens again. The
 * floating stones move on their own and take no part in this.
 */
#include "bosses/boss_01_arena.hpp"

#include "assets/pack_files.hpp"
#include "bosses/boss_01_arena_lists.hpp"
#include "bosses/boss_01_defeat.hpp"
#include "bosses/boss_01_intro.hpp"
#include "bosses/boss_kinds.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/later_timer.hpp"
#include "core/hero_body.hpp"
#include "enemies/boss_road.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

const platform::SpriteName opening_picture{"sp_gate_abrindo"}, open_picture{"sp_gate_aberto"};
constexpr double stone_speeds[] = {0.05, 0.1, 0.15};
constexpr double stone_animation = 0.05;
// The portal stands in front of the ground's tiles (depths 1 and 2) and behind the props and bodies; its front
// stones float just in front of it.
constexpr double portal_depth = 0.6, front_stone_depth = 0.5, back_stone_depth = 0.7;

// The random number indexes the table directly, so it must stay within 0 to 2.
double stone_speed(platform::World& w) { return stone_speeds[w.random().integer(2)]; }

}  // namespace

// ---------------------------------------------------------------- the portal

void ob_gate_boss::on_create() {
    image_speed = 0;
    depth = portal_depth;
}

void ob_gate_boss::on_step() {
    platform::World& w = world();
    // This runs on each step, so without the check a hero standing near would start a new scene
    // every frame.
    if (w.exists<ob_cena_bos_01_load>()) return;
    const HeroBody* hero = the_hero();
    if (!hero || !boss_1_road_open(fx::box_gap(*this, *hero))) return;
    const platform::View& v = w.view();
    w.create<ob_cena_bos_01_load>(v.x, v.y, "MENU_3");
}

void ob_gate_boss::on_animation_end() {
    platform::World& w = world();
    // Swaps the picture only when the opening one has played through; the end of any other
    // animation leaves the sprite as it is.
    if (sprite_index == opening_picture.get(w.sprites())) sprite_index = open_picture.get(w.sprites());
}

// ---------------------------------------------------------------- the floating stones

void ob_gate_pedra_parent::on_create() {
    pos_y = y;
    image_speed = stone_animation;
    // Both kinds of stone share this code, and the kind alone decides whether a stone floats
    // before or behind the portal.
    depth = is<ob_gate_pedra_frente>() ? front_stone_depth : back_stone_depth;
}

void ob_gate_pedra_parent::on_step() {
    // At or below its starting height a stone is sent up, and past the top of the band it is sent
    // down; in between it keeps its speed. One starting at y 200 may rise at 0.1 and come back at
    // 0.05, as each turn draws a new speed, which keeps the stones from moving in step.
    if (y >= pos_y) vspeed = -stone_speed(world());
    else if (y < pos_y - band) vspeed = stone_speed(world());
}

// ---------------------------------------------------------------- the loading scene

void ob_cena_bos_01_load::on_create() {
    alpha = 0;
    abrir_tela = 0;
    sc_cutscene_start();
    set_timer(timer_release, step_frames);
}

void ob_cena_bos_01_load::on_step() {
    // The veil moves by steps while the loading runs on timers, and neither waits for the other.
    // step_frames has to give alpha time to reach 1, or the swap would be seen.
    if (abrir_tela == 0) alpha = std::min(1.0, alpha + veil_step);
    else alpha = std::max(0.0, alpha - veil_step);
}

// Each case arms the next, so the work is spread over separate frames in a fixed order: release,
// load, clean, clear. Breaking the chain would leave the screen black, as the last case is the one
// that opens the veil.
void ob_cena_bos_01_load::on_alarm(int n) {
    switch (n) {
        case timer_release:
            release_stage_for_arena();
            arm_later_timer(*this, timer_load, step_frames);
            break;
        case timer_load:
            load_arena();
            arm_later_timer(*this, timer_clean, step_frames);
            break;
        case timer_clean:
            delete_extracted_pictures();
            // Moves the hero to his place in the arena while the veil is still down; he is looked
            // up afresh, and may be absent.
            if (HeroBody* hero = the_hero()) hero->x = hero_x;
            arm_later_timer(*this, timer_clear, clear_frames);
            break;
        case timer_clear:
            abrir_tela = 1;
            // The intro starts as the veil begins to lift, at the same depth as this scene.
            world().create_depth<ob_cena_bos_intro>(x, y, depth);
            break;
        default:
            break;
    }
}

void ob_cena_bos_01_load::on_draw() {
    if (alpha <= 0) return;
    // Takes the view as it is at this draw, so the black covers the screen even if the camera has
    // moved since the scene was created.
    const platform::View& v = world().view();
    fx::draw_rect(v.x, v.y, v.x + v.w, v.y + v.h, platform::c_black, alpha);
}

void register_boss_01_arena_kinds(platform::KindRegistry& reg) {
    reg.add<ob_gate_boss, ob_render>("ob_gate_boss").sprite("sp_gate");
    reg.add<ob_gate_pedra_parent, ob_render>("ob_gate_pedra_parent").sprite("sp_gate_pedra");
    reg.add<ob_gate_pedra_frente, ob_gate_pedra_parent>("ob_gate_pedra_frente").sprite("sp_gate_pedra");
    reg.add<ob_cena_bos_01_load, ob_cenas_parent>("ob_cena_bos_01_load");
    register_boss_01_intro_kinds(reg);
    register_boss_01_defeat_kinds(reg);
}

}  // namespace game
