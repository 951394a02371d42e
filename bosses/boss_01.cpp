/*
 * Ties the boss to the engine's events while its decisions are made by the functions in boss_01. A
 * step settles the pause and gravity, lets the current state act, then holds the result to the
 * arena and the ground; the state timer and the end of an animation hand control back to choose
 * what follows. Creation closes the battle gate and puts up the health bar, and the end of the
 * room opens the gate again.
 */
#include "bosses/boss_01.hpp"

#include <algorithm>
#include <cstdio>

#include "bosses/boss_01_hazards.hpp"
#include "bosses/boss_01_hooks.hpp"
#include "bosses/boss_01_states.hpp"
#include "bosses/boss_bars.hpp"
#include "bosses/boss_kinds.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/ground.hpp"
#include "core/helpers_motion.hpp"
#include "core/hero_body.hpp"
#include "core/kinds_above.hpp"
#include "core/required_hook.hpp"
#include "hero/hit_boxes.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

constexpr double gravity = 0.35;
constexpr double flash_alpha = 0.8;

}  // namespace

// Returned by reference so that other code can assign the scene's kind. Until then it is no_kind,
// which start_defeat reports instead of creating anything.
platform::KindId& boss_01_defeat_scene() {
    static platform::KindId kind = platform::no_kind;
    return kind;
}

void ob_bos_01::on_create() {
    hp_max = 697;
    hp = hp_max;
    sp = 0;
    atk = 44;
    def = 33;
    state = EnemyState::parado;
    state_time = 0;
    xvel = yvel = 0;
    // Its hits go through its own rule, never the common enemies' one.
    pode_atacar = 0;
    image_xscale = -1;
    image_speed = 0.15;
    // The gate takes the same limits, 590 and 2100, that on_step clamps the boss to.
    global.gate_batle = 1;
    global.gate_batle_limitx = arena_left;
    global.gate_batle_limitx2 = arena_right;
    world().create<ob_bos_01_barra>(x, y, "HUD");
}

// Removes the ball and the bar, which are instances of their own. The gate is left alone here and
// opens in on_room_end.
void ob_bos_01::on_destroy() {
    world().destroy_all(platform::kind<ob_bos_01_especial_bola>());
    world().destroy_all(platform::kind<ob_bos_01_barra>());
}

void ob_bos_01::on_room_end() {
    global.gate_batle = 0;
    set_boss_01_floor_broken(false);
}

void ob_bos_01::on_alarm(int n) {
    if (n == timer_state) boss_01::choose_next(*this);
    if (n == timer_hit_lock) end_hit_lock();
}

void ob_bos_01::on_step() {
    platform::World& w = world();
    boss_01::hold_for_pause(*this);
    // Looks where the present fall speed would land it, not where it stands. In free fall from
    // rest the speed grows 0.35, 0.7, 1.05.
    if (!w.place_meeting(*this, x, y + yvel, platform::kind<ob_chao>())) yvel += gravity;
    if (!the_hero()) return;
    boss_01::run_state(*this);
    // Comes after the state, which may have moved it, and before the collisions, so that these
    // work from a place inside the arena: 2130 becomes 2100.
    x = std::clamp(x, arena_left, arena_right);
    horizontal_collision(*this, xvel, yvel);
    vertical_collision(*this, yvel);
    sp = std::min(sp, sp_max);
}

void ob_bos_01::on_collision(platform::Instance& other) {
    // Once its defeat has begun nothing wakes it again.
    if (state == EnemyState::morte || !other.is<ob_hit_mask_hero>()) return;
    if (!take_hero_hit(static_cast<const ob_hit_mask_hero&>(other), 50)) return;
    // Of the hits that count, just those under the hero's special change the state here. The frame
    // goes back to 0 so that the reaction starts from its beginning.
    if (global.hero_especial == 1) {
        image_index = 0;
        state = EnemyState::levando_dano_forte;
    }
}

void ob_bos_01::on_animation_end() { boss_01::animation_ended(*this); }

void ob_bos_01::on_draw() {
    sc_sombra_personagem(*this);
    // Uses the body's own sprite, frame and scale so that the white shape covers it exactly; at
    // 0.8 a fifth of what lies beneath still shows.
    if (pisca == 1)
        fx::draw_silhouette(sprite_index, image_index, x, y, image_xscale, image_yscale, platform::c_white,
                            flash_alpha);
}

namespace boss_01 {

void start_defeat(ob_bos_01& boss) {
    platform::World& w = boss.world();
    const platform::KindId scene = boss_01_defeat_scene();
    if (scene == platform::no_kind) {
        report_unset_hook("boss_01_defeat_scene");
        return;
    }
    // Repeated calls leave one scene: a second is not created while the first exists.
    if (!w.exists(scene)) w.create(scene, boss.x, boss.y, "Instances");
}

}  // namespace boss_01

void register_boss_01_kinds(platform::KindRegistry& reg) {
    reg.add<ob_bos_01, ob_inimigo_parent>("ob_bos_01").sprite("sp_bos_01_parado").collides_with<ob_hit_mask_hero>();
    kinds_above().first_boss = platform::kind<ob_bos_01>();
    register_boss_01_hazard_kinds(reg);
    kinds_above().first_boss_ball = platform::kind<ob_bos_01_especial_bola>();
    register_boss_bar_kinds(reg);
}

}  // namespace game
