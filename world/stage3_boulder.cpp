/*
 * Moves a boulder that lies still until a living hero comes near, and keeps a sun still on the
 * screen. The boulder's step falls, wakes, rolls and collides in that order, and nothing in it
 * sets state back from rolar, so the roll goes on when the hero leaves. A timer set at creation
 * ends the boulder in either state.
 */
#include "world/stage3_boulder.hpp"

#include "core/draw_text_sprites.hpp"
#include "core/effects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/ground.hpp"
#include "core/helpers_motion.hpp"
#include "core/kinds_above.hpp"
#include "platform/runtime/world.hpp"
#include "world/breakables_effects.hpp"

namespace game {
namespace {

constexpr double gravity = 0.5;
constexpr double lift = 0.001;  // taken off yvel every frame
constexpr double spin = 5;      // degrees per rolling frame
constexpr breakables::Spread dust_spread{-100, 100, 150, 150};

// Which way a boulder rolls, by direcao.
struct Roll {
    int direcao;
    double xvel, spin;
};
// A direcao without a row, such as 0, leaves xvel and the angle alone while tremor and dust go on.
// At 5 degrees a frame a full turn takes 72 rolling frames.
constexpr Roll rolls[] = {{1, 7, -spin}, {-1, -8, spin}};

}  // namespace

void ob_stage_3_pedra_rola::on_create() {
    xvel = yvel = 0;
    state = BoulderState::parado;
    image_speed = 0;
    set_timer(0, life_frames);
}

void ob_stage_3_pedra_rola::on_step() {
    platform::World& w = world();
    if (!w.place_meeting(*this, x, y + 1, platform::kind<ob_chao>())) yvel += gravity;
    if (platform::Instance* hero = w.first(kinds_above().living_hero); hero && fx::box_gap(*this, *hero) < wake_gap)
        state = BoulderState::rolar;
    if (state == BoulderState::rolar) {
        for (const Roll& r : rolls)
            if (direcao == r.direcao) {
                // Written anew each rolling frame, so whatever a collision did to the speed lasts
                // no longer than that step.
                xvel = r.xvel;
                image_angle += r.spin;
            }
        sc_effect_tremor(10, 10);
        // Read after gravity is added and before lift is taken off, so a falling boulder raises no
        // dust.
        if (yvel == 0)
            breakables::dust(breakables::spread_x(x, dust_spread), breakables::spread_y(y, dust_spread), depth - 1);
    }
    yvel -= lift;
    horizontal_collision(*this, xvel, yvel);
    vertical_collision(*this, yvel);
}

void ob_stage_3_pedra_rola::on_alarm(int n) {
    if (n != 0) return;
    fx::play(global.sfx_parede_quebra);
    world().destroy(*this);
}

void ob_stage_3_pedra_rola::on_draw() {
    draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, platform::c_white, image_alpha);
}

void ob_stage_3_sol::on_draw_begin() {
    const platform::View& v = world().view();
    // A view at (300, 40) puts the sun at (780, 120).
    x = v.x + screen_x;
    y = v.y + screen_y;
}

void register_stage3_boulder_kinds(platform::KindRegistry& reg) {
    reg.add<ob_stage_3_pedra_rola, ob_render>("ob_stage_3_pedra_rola").sprite("sp_stage_3_pedra_rola");
    reg.add<ob_stage_3_sol, ob_render>("ob_stage_3_sol").sprite("sp_stage_3_sol");
}

}  // namespace game
