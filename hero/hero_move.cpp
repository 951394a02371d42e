// The hero's movement states: "move" (run, jump, wall jump, attack or talk, special, braking, animation),
// "dash", "slide", "cutscene" and "pause", and the dash input.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_anim.hpp"
#include "core/helpers_math.hpp"
#include "core/interactive_base.hpp"
#include "hero/hero.hpp"
#include "hero/hero_fx.hpp"
#include "hero/hit_boxes.hpp"
#include "platform/runtime/world.hpp"
#include "world/water_effects.hpp"

namespace game {
namespace {

constexpr std::string_view burst_left = "ob_hero_effect_wall_jump_left";    // made at a wall on the left
constexpr std::string_view burst_right = "ob_hero_effect_wall_jump_right";  // made at a wall on the right
constexpr double wall_jump_push = 12;
constexpr double jump_impulse = 17;  // the wall jump and the dash-jump
constexpr double dash_drift_up = -0.2;
constexpr double slide_speed = 20;
constexpr double slide_min_frames = 25;
constexpr double slide_head_room = 40;
constexpr double dust_ahead = 50;
constexpr double idle_speed = 0.12, run_speed = 0.8, air_speed = 0.12, scene_idle_speed = 0.125;

// Gap between the hero's box and another instance's box (or its position when it has no box).
double gap_to(const ob_hero& h, const platform::Instance& other) {
    platform::Rect a, b;
    const platform::World& w = h.world();
    // Without a box for the hero, the gap falls back to the distance between the two positions.
    if (!w.bbox(h, a)) return std::hypot(h.x - other.x, h.y - other.y);
    if (!w.bbox(other, b)) b = platform::Rect{other.x, other.y, other.x, other.y};
    // Overlap on an axis makes both differences negative or zero, so the gap there is 0. Boxes
    // spanning x 100..130 and 150..180 give max(0, -80, 20) = 20.
    const double dx = std::max({0.0, a.x1 - b.x2, b.x1 - a.x2});
    const double dy = std::max({0.0, a.y1 - b.y2, b.y1 - a.y2});
    return std::hypot(dx, dy);
}

// The last animation frame holds once reached.
void hold_last_frame(ob_hero& h) {
    // Frames count from 0, so a sprite of 10 frames stops at 9 instead of wrapping to its start.
    const double last = h.image_number() - 1;
    if (h.image_index >= last) {
        h.image_index = last;
        h.image_speed = 0;
    }
}

}  // namespace

// ---------------------------------------------------------------- "move"

bool ob_hero::state_move() {
    // Each frame of "move" clears what the other states count and spend, so a dash, slide or guard
    // begun from here starts at 0.
    global.skill_dano = 0;
    hit_forca_x = hit_forca_y = 0;
    skill_time = dash_time = slide_time = bloqueio_time = 0;
    // state_guard removes its box only when its time runs out; a guard left another way, such as
    // by attacking out of a blocked hit, is cleaned up here.
    world().destroy_all(platform::kind<ob_hit_mask_hero_defese>());
    move_run();
    move_jump();
    move_wall_jump();
    // Needs down held, while move_jump and move_attack_or_talk need it released, so one press
    // cannot slide and also jump or attack.
    if (global.hero_move[2] == 1 && b_down == 1 && b_pulo == 1) {
        image_index = 0;
        state = HeroState::slide;
    }
    sc_hero_skill_imput(*this);
    move_attack_or_talk();
    move_special_start();
    move_brake();
    move_wall_jump_push();
    move_animation();
    hero_dash_atack_pisca = 0;
    return true;
}

// While a wall jump's burst lives, the key towards that wall is ignored, so the hero cannot steer
// straight back. With both keys held, left is applied last and wins.
void ob_hero::move_run() {
    if (b_right == 1 && !hero_fx::alive(burst_right)) {
        xvel = vel_run;
        face(1);
    }
    if (b_left == 1 && !hero_fx::alive(burst_left)) {
        xvel = -vel_run;
        face(-1);
    }
}

void ob_hero::move_jump() {
    const bool head_clear = !solid_at(x, y - head_room);
    // b_jump_timer is refilled by landing() and counted down by apply_gravity(), so a jump still
    // works for a few frames after walking off an edge.
    if (b_pulo == 1 && b_down == 0 && b_jump_timer > 0 && head_clear && yvel >= 0) {
        fx::play(global.sfx_jump);
        image_index = 0;
        yvel = -pulo_forca;
        // A jump spends the grace: else tapping jump would halve the rise again and again until the hero stood
        // still in the air within the grace, and jump again.
        b_jump_timer = 0;
        hero_fx::landing_dust(*this);
    }
    // Letting go early cuts the jump short: a rise of 12 px a frame becomes 6.
    if (b_pulo_released == 1 && yvel < 0) yvel /= 2;
    // Set by a jump out of a dash and cleared by landing or a wall jump; until then the dash speed
    // replaces the one move_run chose.
    if (pulo_dash == 1) {
        arm_afterimage(3);
        xvel = dash_vel * facing();
    }
}

void ob_hero::move_wall_jump() {
    if (global.hero_move[1] != 1 || b_pulo != 1 || !airborne()) return;
    for (double side : {-1.0, 1.0}) {
        const std::string_view burst = side < 0 ? burst_left : burst_right;
        // The wall must be 1 px away and this frame's vertical move must be free, so a press just
        // before touching down gives no wall jump. A burst still alive blocks another jump off the
        // same side.
        if (solid_at(x + side, y) && !solid_at(x, y + yvel) && !hero_fx::alive(burst)) {
            pulo_dash = 0;
            yvel = -jump_impulse;
            // Gives the air dash back, since sc_hero_dash_imput refuses one in the air unless this
            // is 0.
            dash_aerio = 0;
            hero_fx::effect(burst, x, y, depth - 1);
        }
    }
}

// Standing still on the ground beside someone, the attack button talks instead. Only its press arms the
// other's handler: holding it would restart the conversation on every frame.
void ob_hero::move_attack_or_talk() {
    // Once hit_aerio reaches 3, attacks are refused until landing or an air dash sets it back to
    // 0.
    if (b_ataque != 1 || b_down != 0 || hit_aerio >= 3) return;
    const platform::KindId interactive = platform::kind<ob_interativo_parent>();
    if (xvel == 0 && !airborne()) {
        // With nobody to talk to the gap stays infinite, so the button falls through to the
        // attack.
        double nearest_gap = std::numeric_limits<double>::infinity();
        world().for_each(interactive,
                         [&](platform::Instance& i) { nearest_gap = std::min(nearest_gap, gap_to(*this, i)); });
        // Returns even when the button is merely held, so that holding it beside someone does not
        // turn into an attack.
        if (nearest_gap < global.npc_distancia) {
            if (b_ataque_pressed == 1)
                if (platform::Instance* other = world().nearest(x, y, interactive))
                    other->set_timer(ob_interativo_parent::timer_interact, 1);
            return;
        }
    }
    image_index = 0;
    state = HeroState::ataque_1;
}

void ob_hero::move_brake() {
    if (global.cutscene != 0 || b_pulo == 1 || b_right == 1 || b_left == 1 || b_ataque == 1) return;
    xvel = approach(xvel, 0, airborne() ? 1 : 2);
    // Speeds of exactly 1 become rest at once, because the idle pose and the talk both test for
    // xvel == 0.
    if (xvel == 1 || xvel == -1) xvel = 0;
    // A dash-jump with no direction held drops to running speed at most; with one held, the early
    // return above leaves the full dash speed.
    if (pulo_dash == 1) xvel = std::clamp(xvel, -vel_run, vel_run);
}

// For the burst's life the hero flies away from the wall, whatever is held.
void ob_hero::move_wall_jump_push() {
    // Called after move_run and move_brake so that its speed replaces theirs. Should both bursts
    // be alive, the left one is applied last and the hero flies right.
    if (hero_fx::alive(burst_right)) {
        xvel = -wall_jump_push;
        face(-1);
    }
    if (hero_fx::alive(burst_left)) {
        xvel = wall_jump_push;
        face(1);
    }
}

// At the top of a jump, with yvel exactly 0, neither air sprite is chosen and the last one stays.
void ob_hero::move_animation() {
    if (!airborne()) {
        if (xvel == 0) {
            sprite_index = global.hero_sp_parado_arma;
            image_speed = idle_speed;
        } else {
            sprite_index = global.hero_sp_correr_arma;
            image_speed = run_speed;
            footsteps();
        }
        return;
    }
    image_speed = air_speed;
    if (yvel < 0) sprite_index = global.hero_sp_pulo_arma;
    if (yvel > 0) sprite_index = global.hero_sp_cair_arma;
}

void ob_hero::footsteps() {
    if (image_index_frame_rate(*this, 12, 13)) {
        fx::play(global.sfx_hero_step);
        hero_fx::dust_puff(*this, x, y);
    }
    if (image_index_frame_rate(*this, 26, 27)) {
        fx::play(global.sfx_hero_step_2);
        hero_fx::dust_puff(*this, x, y);
    }
}

// ---------------------------------------------------------------- the dash

void sc_hero_dash_imput(ob_hero& hero) {
    if (hero.state == HeroState::dash || hero.state == HeroState::levando_dano || hero.state == HeroState::levando_dano_forte) return;
    if (hero.b_dash != 1 || global.hero_skill != 1) return;
    // One dash per flight: state_dash raises dash_aerio in the air, and only landing or a wall
    // jump clears it.
    if (hero.airborne() && hero.dash_aerio != 0) return;
    hero.image_index = 0;
    hero.state = HeroState::dash;
}

bool ob_hero::state_dash() {
    dash_time += 1;
    if (enter_animation(global.hero_sp_dash_arma)) {
        image_speed = dash_sp_speed;
        if (!airborne()) hero_fx::run_dust(*this, x + dust_ahead * facing(), y, -facing());
        hero_fx::dash_sound();
    }
    if (!airborne()) {
        if (hero_fx::in_water(*this))
            world().create_depth<ob_effect_water_splash>(x, y - 60, depth - 1);
        else
            hero_fx::dust_puff(*this, x, y);
    }
    // The timer is armed only when it is not running, so calling this every frame spaces the
    // images out instead of putting them off for ever.
    arm_afterimage(2);
    xvel = dash_vel * facing();
    if (airborne()) {
        hit_aerio = 0;
        // Assigned, not added: it replaces the gravity of this frame, so an air dash drifts up 0.2
        // px a frame instead of falling.
        yvel = dash_drift_up;
        dash_aerio += 1;
    }
    if (b_pulo == 1 && !airborne()) {
        // Tells move_jump to keep the dash speed through the flight, although the state goes back
        // to "move" here.
        pulo_dash = 1;
        yvel = -jump_impulse;
        b_jump_timer = 0;  // spent like any other jump's
        fx::play(global.sfx_jump);
        image_index = 0;
        state = HeroState::move;
    }
    // Only the opposite direction on its own breaks the dash; with both held it goes on.
    if ((facing() < 0 && b_right == 1 && b_left == 0) || (facing() > 0 && b_left == 1 && b_right == 0)) {
        face(-facing());
        xvel = 0;
        image_index = 0;
        state = HeroState::move;
    }
    hold_last_frame(*this);
    if (dash_time >= dash_time_max) {
        // In the air the speed is kept, and move_brake wears it down afterwards.
        if (!airborne()) xvel = 0;
        image_index = 0;
        state = HeroState::move;
    }
    return true;
}

// ---------------------------------------------------------------- the slide (locked in this game)

bool ob_hero::state_slide() {
    slide_time += 1;
    const platform::SpriteId slide = world().sprites().get("sp_hero_slide");
    if (enter_animation(slide)) {
        image_speed = 0.3;
        // The slide's own mask replaces the standing one for collisions; run_state puts the
        // standing one back if another state cuts the slide short.
        mask_index = slide;
        if (!airborne()) hero_fx::run_dust(*this, x + dust_ahead * facing(), y, -facing());
        hero_fx::dash_sound();
    }
    xvel = slide_speed * facing();
    hold_last_frame(*this);
    // Both conditions must hold: under a low ceiling the slide goes on past its 25 frames, since
    // standing up there would put the body into the ceiling. In the open it covers 25 x 20 = 500
    // px.
    if (slide_time >= slide_min_frames && !solid_at(x, y - slide_head_room)) {
        image_index = 0;
        mask_index = global.hero_sp_parado_arma;
        state = HeroState::move;
    }
    arm_afterimage(2);
    return true;
}

// ---------------------------------------------------------------- scenes and the pause

void sc_hero_cutscene(ob_hero& hero) {
    // With global.cutscene set, xvel is left alone, so a speed given by the scene keeps the hero
    // walking; otherwise he stops once no control is held.
    if (global.cutscene == 0 && hero.b_pulo == 0 && hero.b_right == 0 && hero.b_left == 0 && hero.b_ataque == 0)
        hero.xvel = 0;
    if (!hero.airborne()) {
        if (hero.xvel == 0) {
            hero.sprite_index = global.hero_sp_parado_arma;
            hero.image_speed = scene_idle_speed;
        } else {
            hero.sprite_index = global.hero_sp_correr_arma;
            hero.image_speed = run_speed;
            hero.footsteps();
        }
        return;
    }
    hero.image_speed = scene_idle_speed;
    if (hero.yvel < 1) hero.sprite_index = global.hero_sp_pulo_arma;
    if (hero.yvel > 1) hero.sprite_index = global.hero_sp_cair_arma;
}

bool ob_hero::state_cutscene() {
    vel = 0;
    hero_dash_atack_pisca = 0;
    sc_hero_cutscene(*this);
    return true;
}

// The state before the pause is not resumed.
bool ob_hero::state_pause() {
    // Gravity has already been added when this runs, so yvel must be cleared on every paused frame
    // or the hero would sink.
    vel = xvel = yvel = 0;
    image_speed = 0;
    if (global.pausa == 0) state = HeroState::move;
    return true;
}

}  // namespace game
