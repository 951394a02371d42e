// The guard and the blocked hit, the two hurt states and the pit-death pose.
#include <algorithm>

#include "core/effects.hpp"
#include "core/effects_support.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "core/helpers_anim.hpp"
#include "hero/hero.hpp"
#include "hero/hero_fx.hpp"
#include "hero/hit_boxes.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

// Counted in bloqueio_time, which state_guard and state_guard_hit both advance, so a blocked hit
// does not lengthen the guard; state_move sets the count back to 0.
constexpr double guard_frames = 100;
constexpr double guard_hold_frame = 7;
constexpr double hurt_step_ahead = 5;

platform::SpriteId named_sprite(const ob_hero& h, const char* name) { return h.world().sprites().get(name); }

}  // namespace

// Floors at 0, so a fractional push ends cleanly. Callers spend first and move after: a push of 8
// moves the hero 7, 6, 5 ... 1 px, 28 px in all if nothing stops him.
double ob_hero::spend_push() {
    hit_forca_x = std::max(0.0, hit_forca_x - 1);
    return hit_forca_x;
}

// The hurt states push along -facing(), so turning to the enemy first makes the push lead away
// from it. An enemy at the same x counts as right; with no enemy the facing stays.
void ob_hero::face_nearest_enemy() {
    if (const platform::Instance* e = world().nearest(x, y, platform::kind<ob_inimigo_parent>()))
        face(e->x - x < 0 ? -1 : 1);
}

void ob_hero::leave_hurt() {
    image_index = 0;
    const double step = hurt_step_ahead * facing();
    // The step ahead never puts the hero inside a wall.
    if (!solid_at(x + step, y)) x += step;
    state = HeroState::move;
}

// ---------------------------------------------------------------- guard

bool ob_hero::state_guard() {
    bloqueio_time += 1;
    // True only on the frame the sprite changes, so the box and the ring are made once per entry
    // and not on every frame.
    if (enter_animation(named_sprite(*this, "sp_hero_defesa"))) {
        world().create_depth<ob_hit_mask_hero_defese>(x, y, depth);
        sc_effect_ring(*this);
    }
    xvel = 0;
    // Gravity was already added this frame, so this takes 0.1 of it back and the guarding hero
    // falls more slowly.
    if (airborne()) yvel -= 0.1;
    hero_dash_atack_pisca = image_index_frame_rate(*this, 0, 3) ? 1 : 0;
    if (image_index > guard_hold_frame - 1) {
        image_index = guard_hold_frame;
        image_speed = 0;
    } else {
        image_speed = 0.25;
    }
    if (bloqueio_time >= guard_frames) {
        image_index = 0;
        state = HeroState::move;
        world().destroy_all(platform::kind<ob_hit_mask_hero_defese>());
    }
    return true;
}

// The push of a blocked hit is spent 1 px a frame down to 0; it never turns into a creep forward.
bool ob_hero::state_guard_hit() {
    bloqueio_time += 1;
    image_speed = 0.075;
    sprite_index = named_sprite(*this, "sp_hero_defesa_hit");
    hero_dash_atack_pisca = image_index_frame_rate(*this, 0, 2) ? 1 : 0;
    if (hit_forca_x > 0) {
        spend_push();
        if (!airborne()) hero_fx::dust_puff(*this, x, y);
        if (hit_forca_x > 5) fx::play(global.sfx_cair_chao);
    }
    xvel = -hit_forca_x * facing();
    sc_hero_skill_imput(*this);
    // Resetting image_index also keeps the test below from firing, which would otherwise put the
    // state back to bloqueio over the attack.
    if (b_ataque == 1) {
        image_index = 0;
        state = HeroState::ataque_1;
    }
    if (image_index > 5) {
        image_speed = 1.25;
        state = HeroState::bloqueio;
    }
    return true;
}

// ---------------------------------------------------------------- hurt

bool ob_hero::state_hurt() {
    if (enter_animation(global.hero_sp_dano)) {
        // on_animation_end sets this flag; left over from an earlier hurt, it would end this one
        // on its first frame.
        hurt_animation_ended = false;
        sc_effect_hit(*this);
        if (hit_forca_y != 0) yvel = -hit_forca_y;
        face_nearest_enemy();
        image_speed = 1;
    }
    if (hit_forca_x > 0) spend_push();
    xvel = -hit_forca_x * facing();
    if (!airborne()) hero_fx::dust_puff(*this, x, y);
    if (hurt_animation_ended) leave_hurt();
    return true;
}

bool ob_hero::state_knock_down() {
    if (enter_animation(global.hero_sp_dano_forte)) {
        hurt_animation_ended = false;
        sc_effect_tremor(20, 10);
        sc_effect_hit(*this);
        const double half_height =
            world().sprites().valid(sprite_index) ? world().sprites().info(sprite_index).height / 2.0 : 0;
        hero_fx::effect("ob_efeito_hit_final", x, y - half_height, depth - 1);
        if (hit_forca_y != 0) yvel = -hit_forca_y;
        face_nearest_enemy();
    }
    image_speed = image_index <= 50 ? 1.1 : 0.5;
    if (hit_forca_x > 0) {
        spend_push();
        if (!airborne()) hero_fx::dust_puff(*this, x, y);
        if (hit_forca_x > 5) fx::play(global.sfx_cair_chao);
        // The frame that spends the last of the push also sets xvel to 0, so no speed is left when
        // this branch stops running.
        xvel = -hit_forca_x * facing();
    }
    // The hero lies down until the push is spent, then gets up.
    if (hit_forca_x > 0 && image_index > 33) image_index = 33;
    if (hurt_animation_ended) leave_hurt();
    return true;
}

// Shares its sprite with state_knock_down: a hero already lying in it skips the restart and plays
// on from his current frame until it freezes past 29.
bool ob_hero::state_death_pose() {
    if (enter_animation(global.hero_sp_dano_forte)) {
        image_speed = 0.2;
        image_index = 0;
    }
    if (image_index > 29) image_speed = 0;
    xvel = 0;
    return true;
}

}  // namespace game
