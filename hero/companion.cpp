/*
 * Runs the companion as a state machine. Following the hero and diving at an enemy alternate
 * through a single timer, while the crystal, victory and cutscene states are set from outside;
 * approaching the crystal passes on to absorbing by itself. on_step stores or restores the paused
 * state, refreshes the nearest enemy, runs the current state and last applies xvel and yvel.
 * Following and attacking first move by the mov left from the previous step and then choose the
 * next one, so a new speed shows one step later.
 */
#include "hero/companion.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/effects_support.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/helpers_motion.hpp"
#include "core/hero_body.hpp"
#include "core/kinds_above.hpp"
#include "core/rounding.hpp"
#include "hero/hit_boxes.hpp"
#include "platform/runtime/world.hpp"

namespace game {

namespace {

constexpr std::string_view sp_idle = "sp_riza_parado";
constexpr std::string_view sp_flying = "sp_riza_correndo";
constexpr std::string_view sp_attack = "sp_riza_ataque";
constexpr std::string_view sp_absorbing = "sp_riza_absorvendo";
constexpr std::string_view sp_victory = "sp_riza_vitory";

constexpr int attack_coin = 0;  // the timer that tosses between following and attacking
constexpr double crystal_follow_gap = 50;
constexpr double crystal_follow_speed = 5;
constexpr double aura_gap = 5;
constexpr double glow_fade = 0.002;

platform::KindId enemies() { return platform::kind<ob_inimigo_parent>(); }

// Takes the smallest box gap over the enemy family. With no enemy, or no registered family, the
// result stays infinite, so a test such as "gap < 150" fails without a special case.
double nearest_enemy_gap(const platform::Instance& self) {
    double best = std::numeric_limits<double>::infinity();
    platform::KindId family = enemies();
    if (family == platform::no_kind) return best;
    fx::world().for_each(family, [&](platform::Instance& e) { best = std::min(best, fx::box_gap(self, e)); });
    return best;
}

void move_towards(platform::Instance& self, double distance, double tx, double ty) {
    jumpInDirection(self, distance, fx::point_direction(self.x, self.y, tx, ty));
}

// Changes just the sign of image_xscale and keeps its size: a scale of -2 becomes 2 for a target
// to the right. A target at the same x counts as right.
void face_towards(platform::Instance& who, double target_x) {
    const double size = std::fabs(who.image_xscale);
    who.image_xscale = who.x <= target_x ? size : -size;
}

}  // namespace

// Reads the hero's attack at the moment of the call, so a changed attack counts from the next
// strike on.
double companion_strike_damage() { return round_nearest(global.hero_atk / 2); }

void ob_riza::on_create() {
    persistent = true;
    state = RizaState::seguir_hero;
    mov = xvel = yvel = 0;
    ataque_dis = 150;
    ataque_chance = 100;
    ataque_time = 100;
    inimigo_perto = platform::noone;
    pisca = 0;
    alpha = 1;
    state_get = 0;
    pausa_state = {};
    image_speed_pause = xvel_pause = yvel_pause = 0;
    sprite_index = fx::sprite(sp_idle);
    image_speed = 0.1;
}

void ob_riza::on_begin_step() {
    // Held before the timers count, so a paused timer keeps exactly what it had left.
    if (global.hero_especial == 0 && global.pausa == 1) hold_timers();
}

void ob_riza::on_step() {
    // While the special runs, the whole step is skipped, so state, position and pause bookkeeping
    // stay as they were.
    visible = global.hero_especial == 0;
    if (!visible) return;

    if (global.pausa == 1) {
        // state_get makes the store happen once per pause. Without it the second paused frame
        // would save pausa as the state to return to, and the companion would never resume.
        if (state_get == 0) {
            state_get = 1;
            pausa_state = state;
            image_speed_pause = image_speed;
            xvel_pause = xvel;
            yvel_pause = yvel;
        }
        state = RizaState::pausa;
    }

    platform::World& w = world();
    platform::KindId family = enemies();
    platform::Instance* enemy = family == platform::no_kind ? nullptr : w.nearest(x, y, family);
    // Kept as an id and refreshed here before attack() looks it up, so a dive can switch to
    // another enemy that has come nearer.
    inimigo_perto = enemy ? enemy->id() : platform::noone;

    platform::Instance* hero = the_hero();
    // With no hero the states, the velocity and the fade below are all left out for this frame.
    if (!hero) return;

    if (state == RizaState::pausa) {
        // mov is not among the stored values: following and attacking choose it anew, so the first
        // step after a pause moves by 0. The restored state itself runs from the next step, since
        // this branch has taken the current one.
        mov = xvel = yvel = 0;
        image_speed = 0;
        if (global.pausa == 0) {
            image_speed = image_speed_pause;
            xvel = xvel_pause;
            yvel = yvel_pause;
            state = pausa_state;
            state_get = 0;
        }
    } else if (state == RizaState::seguir_hero) {
        follow_hero(*hero);
    } else if (state == RizaState::atacando) {
        attack();
    } else if (state == RizaState::vitoria) {
        // The sprite test lets the pose start once. Repeating the setup would rewind the animation
        // and undo the stop that on_animation_end() puts on its last frame.
        if (sprite_index != fx::sprite(sp_victory)) {
            sprite_index = fx::sprite(sp_victory);
            image_index = 0;
            image_speed = 0.15;
            xvel = yvel = 0;
        }
    } else if (state == RizaState::absorvendo) {
        absorb(*hero);
    } else if (state == RizaState::seguir_cristal) {
        follow_crystal(*hero);
    }
    // cutscene: scenes move it.

    x += xvel;
    y += yvel;
    // At 0.002 a frame, a glow that starts at alpha 1 needs 500 frames to fade out.
    if (pisca == 1) alpha -= glow_fade;
}

void ob_riza::follow_hero(platform::Instance& hero) {
    pisca = 0;
    image_speed = 0.1;
    show(fx::sprite(mov > 0 ? sp_flying : sp_idle));
    face(hero.x);
    move_towards(*this, mov, hero.x, hero.y - companion_hover_height);
    const double gap = fx::box_gap(*this, hero);
    // Three bands of the gap: up to 30 px it stops, from 170 px it hurries at 15, between them it
    // flies at 7. A gap of 100 thus gives 7 for the next step.
    mov = gap <= companion_hover_gap ? 0 : gap >= companion_far_gap ? companion_fast_speed : companion_slow_speed;
    // Arms the toss when an enemy is closer than ataque_dis. The running check keeps the count
    // from restarting each frame, which would hold the alarm off for good.
    if (nearest_enemy_gap(*this) < ataque_dis && !timer_running(attack_coin))
        set_timer(attack_coin, static_cast<int>(ataque_chance));
}

void ob_riza::attack() {
    // The enemy may be gone, and then it goes back to following. The attack timer is left running,
    // so its next alarm is already a toss for a new dive.
    platform::Instance* enemy = world().find(inimigo_perto);
    if (!enemy) {
        state = RizaState::seguir_hero;
        return;
    }
    face(enemy->x);
    // The sprite change marks the start of a dive, so one of the three sounds plays once;
    // following shows another sprite and thereby readies the next start.
    if (sprite_index != fx::sprite(sp_attack)) {
        show(fx::sprite(sp_attack));
        fx::play_one_of({global.sfx_riza_ataque, global.sfx_riza_ataque_2, global.sfx_riza_ataque_3});
    }
    image_speed = 1;
    // Aims half the enemy's drawn height above its y.
    move_towards(*this, mov, enemy->x, enemy->y - fx::drawn_height(*enemy) / 2);
    mov = companion_slow_speed;
    // A new hit mask is made at the current position in each attacking step, so the strike travels
    // along with the dive.
    hit_mask_create(x, y, platform::kind<ob_hit_mask_hero>(), hit_shape(HitShape::companion_strike), fx::facing(*this),
                    companion_strike_force, 0, companion_strike_stun, companion_strike_damage(), 0, 0);
    if (!timer_running(attack_coin)) set_timer(attack_coin, static_cast<int>(ataque_time));
}

void ob_riza::absorb(platform::Instance& hero) {
    image_speed = 0.15;
    show(fx::sprite(sp_absorbing));
    // The facing calls go from weakest to strongest, and a later one overrides an earlier one. The
    // hero looks at the companion unless an aura at least 5 px away draws his look; the companion
    // ends up facing the crystal whenever there is one.
    face_towards(hero, x);
    platform::Instance* aura = world().first(kinds_above().crystal_aura);
    if (aura && fx::box_gap(*this, *aura) >= aura_gap) {
        face(aura->x);
        face_towards(hero, aura->x);
    }
    if (platform::Instance* crystal = world().first(kinds_above().gate_crystal)) {
        face(crystal->x);
        // One light per step, scattered up to 26 px to either side of the crystal and 26 to 66 px
        // below its y.
        fx::create(kinds_above().crystal_light, crystal->x + fx::uniform(-26, 26),
                   crystal->y + fx::uniform(26, 66), depth - 1);
    }
}

void ob_riza::follow_crystal(platform::Instance& hero) {
    image_speed = 0.15;
    show(fx::sprite(sp_flying));
    platform::Instance* crystal = world().first(kinds_above().gate_crystal);
    if (crystal) face(crystal->x);
    // The gap to the hero, not the distance to the crystal, decides when absorbing starts.
    if (fx::box_gap(*this, hero) >= crystal_follow_gap) {
        state = RizaState::absorvendo;
        return;
    }
    if (crystal) move_towards(*this, crystal_follow_speed, crystal->x + 46, crystal->y + 46);
}

void ob_riza::face(double target_x) { face_towards(*this, target_x); }

void ob_riza::show(platform::SpriteId picture) { sprite_index = picture; }

// Following has an even chance of turning into a dive; a lost toss is followed by a fresh count if
// an enemy is still near. A dive ends at its alarm without a toss. Other states ignore the alarm.
void ob_riza::on_alarm(int n) {
    if (n != attack_coin) return;
    if (state == RizaState::seguir_hero) {
        if (chance(50)) state = RizaState::atacando;
    } else if (state == RizaState::atacando) {
        state = RizaState::seguir_hero;
    }
}

void ob_riza::on_animation_end() {
    // The state can be set before on_step has swapped the sprite, so the end of the earlier
    // animation must not freeze the pose.
    if (state != RizaState::vitoria || sprite_index != fx::sprite(sp_victory)) return;
    image_speed = 0;
    image_index = std::max(0, image_number() - 1);
}

void ob_riza::on_room_start() {
    // Being persistent, it would keep its coordinates from the last room, so it is set 120 px
    // above the hero's stored position.
    x = global.hero_pos_x;
    y = global.hero_pos_y - 120;
}

void ob_riza::on_draw() {
    draw_self();
    if (pisca == 1)
        fx::draw_silhouette(sprite_index, image_index, x, y, image_xscale, image_yscale, platform::c_white, alpha);
}

void register_companion_kinds(platform::KindRegistry& reg) {
    kinds_above().companion = reg.add<ob_riza, ob_render>("ob_riza").sprite(std::string(sp_idle)).id();
}

}  // namespace game
