/*
 * Moves the second boss's crystals and energy balls and turns their hits into damage. Travelling
 * crystals stand in for her while she is underground, and a larger cocoon crystal sends out balls
 * in growing phases. Crystals, balls and boss find each other by kind at the moment of need and
 * keep no pointers, so each lookup allows for nothing being there. Balls report to the cocoon when
 * they are destroyed: contador_bola moves its phases on, and contador_dano counts the balls struck
 * back at it. Destroying a ball therefore has effects, and the cocoon must still exist for its
 * count to land.
 */
#include "bosses/boss_02_crystals.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "bosses/boss_02.hpp"
#include "bosses/boss_02_hero_contact.hpp"
#include "bosses/boss_02_tables.hpp"
#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/ground.hpp"
#include "core/helpers_math.hpp"
#include "core/hero_body.hpp"
#include "core/rounding.hpp"
#include "hero/damage_numbers.hpp"
#include "hero/hero.hpp"
#include "hero/hit_boxes.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::World;

bool paused() { return global.pausa == 1; }

ob_hit_mask_hero* hero_box_on(const platform::Instance& self) {
    // The cast holds because the search asks for this kind alone; with no overlap the result stays
    // null.
    return static_cast<ob_hit_mask_hero*>(
        self.world().place_meeting(self, self.x, self.y, platform::kind<ob_hit_mask_hero>()));
}

// Tests the instance's shape as if it stood at x, y, without moving it, so callers can look one
// step ahead.
bool ground_at(const platform::Instance& self, double x, double y) {
    return self.world().place_meeting(self, x, y, platform::kind<ob_chao>()) != nullptr;
}

// A speed of 0 would forget the direction, so the course is kept beside it through a pause.
void hold_course(platform::Instance& self, double& course, double speed) {
    // A ball flying at 30 degrees stores 30, then stands at speed 0 for the pause, during which
    // the stored value is left alone; on resuming it leaves at 30 again. While it moves the course
    // is read afresh, so a bounce made on hspeed or vspeed is kept too.
    if (self.speed() > 0) course = self.direction();
    self.set_motion(speed, course);
}

void hit_number(const platform::Instance& at, double value) {
    if (auto* n = at.world().create_depth<ob_dano_draw_hero>(at.x, at.y - 50, at.depth - 1)) n->dano_tela = value;
}

}  // namespace

// ---------------------------------------------------------------- moving crystals

void bos_02_moving_crystal::on_create() {
    sprite_index = fx::sprite("sp_bos_02_cristal");
    image_speed = 0.2;
    // Never armed again, so each crystal releases its balls once.
    set_timer(timer_release, release_delay);
}

void bos_02_moving_crystal::on_alarm(int n) {
    if (n != timer_release) return;
    for (int i = 0; i < balls_released; ++i)
        if (auto* ball = world().create_depth<ob_bos_02_bola_energia_move>(x, y, depth - 1)) sc_effect_ring(*ball);
}

// It ignores the pause: it stands in for her while she is underground.
void bos_02_moving_crystal::on_step() {
    // Only x decides arrival. The position is not snapped to the target, so a crystal may stop up
    // to one step of vel beyond it.
    if (arrived()) return;
    const double dir = fx::point_direction(x, y, target_x(), boss_02::crystal_route_y) * M_PI / 180;
    x += vel * std::cos(dir);
    // Directions count counter-clockwise while y grows downwards, hence the minus.
    y -= vel * std::sin(dir);
}

// A hit costs the boss the hero's damage over (1 + def / 10), which may round to 0, and fills her gauge.
void bos_02_moving_crystal::on_end_step() {
    // A swing overlaps the crystal for several frames; the lock makes it count once per
    // hit_lock_frames.
    if (timer_running(timer_hit_lock)) return;
    const ob_hit_mask_hero* box = hero_box_on(*this);
    if (!box) return;
    fx::play_one_of({global.sfx_gate_cristal_hit, global.sfx_gate_cristal_hit_2});
    sc_effect_hit(*this);
    // With hero damage 30 and def 10 the divisor is 2, so the boss loses 15. The number is shown
    // even when no boss is found.
    dano = round_nearest(box->dano / (1 + def / 10));
    if (auto* boss = world().first<ob_bos_02>()) {
        boss->hp -= dano;
        boss->sp += ob_bos_02::gauge_per_hit;
    }
    hit_number(*this, dano);
    set_timer(timer_hit_lock, hit_lock_frames);
}

// The left one travels right: it heads for right_crystal_x and has arrived once x reaches it. The
// right one mirrors this, with the comparison turned round.
double ob_bos_02_cristal_move_left::target_x() const { return boss_02::right_crystal_x; }
bool ob_bos_02_cristal_move_left::arrived() const { return x >= boss_02::right_crystal_x; }
double ob_bos_02_cristal_move_right::target_x() const { return boss_02::left_crystal_x; }
bool ob_bos_02_cristal_move_right::arrived() const { return x <= boss_02::left_crystal_x; }

// ---------------------------------------------------------------- the ball family

void ob_bos_02_bola_energia_parent::on_create() {
    sprite_index = fx::sprite("sp_bos_02_bola_energia");
    image_speed = 0.25;
    // Any whole degree from 0 to 359; vel belongs to the ball and is used again whenever its
    // motion is set.
    set_motion(vel, world().random().integer(359));
    world().for_each<ob_bos_02_cristal>([](ob_bos_02_cristal& c) {
        sc_effect_ring(c);
        c.flash(60);
    });
    fx::play(global.sfx_bos_02_bola_energia_cria);
}

void ob_bos_02_bola_energia_parent::on_step() {
    // Must come before the pause check, since this is what stops the ball during a pause and
    // starts it again afterwards.
    hold_course(*this, course_, paused() ? 0 : vel);
    if (paused()) return;
    // A ball that has left the room would fly for ever and keep the cocoon's count of balls alive full.
    if (x < -200 || y < -200 || x > world().room_width() + 200 || y > world().room_height() + 200) {
        world().destroy(*this);
        return;
    }
    // touch_ground mirrors the motion and notes which axes were flipped; after_ground_touch then
    // decides, for each kind, what becomes of the ball.
    if (touch_ground()) after_ground_touch();
}

bool ob_bos_02_bola_energia_parent::touch_ground() {
    if (speed() == 0 || !ground_at(*this, x + hspeed, y + vspeed)) return false;
    // Each axis is tried alone to find the side that was hit. A ball moving by (3, 4) onto a floor
    // is free along x and blocked along y, so it leaves with (3, -4). If only the diagonal step is
    // blocked, both are turned.
    last_flip_x_ = ground_at(*this, x + hspeed, y);
    last_flip_y_ = ground_at(*this, x, y + vspeed);
    if (!last_flip_x_ && !last_flip_y_) last_flip_x_ = last_flip_y_ = true;  // a corner
    if (last_flip_x_) hspeed = -hspeed;
    if (last_flip_y_) vspeed = -vspeed;
    fx::play(global.sfx_bos_02_bola_energia_hit);
    return true;
}

// The plain kinds: a new direction, faster, gone at the last speed.
bool ob_bos_02_bola_energia_parent::after_ground_touch() {
    sc_effect_tremor(4, 10);
    fx::create(platform::kind<ob_efeito_hit_dano>(), x, y, depth - 1);
    // Drawn before vel grows; set_speed below then applies the new speed along the drawn
    // direction.
    random_direction_away(last_flip_x_, last_flip_y_);
    vel += speed_per_touch;
    // Tested right after the increase, so a ball that reaches last_speed ends at this touch and
    // never flies at it.
    if (vel >= last_speed) {
        world().destroy(*this);
        return false;
    }
    set_speed(vel);
    return true;
}

// Drawn at random, then turned so that it leaves the ground it bounced on instead of touching it again.
void ob_bos_02_bola_energia_parent::random_direction_away(bool flip_x, bool flip_y) {
    const double bounced_h = hspeed, bounced_v = vspeed;
    set_motion(vel, world().random().integer(359));
    // A negative product means the new motion heads back into the ground. Bounced up at -4 and
    // drawn at +3, vspeed becomes -3. Only the sign changes, so the speed stays vel.
    if (flip_x && hspeed * bounced_h < 0) hspeed = -hspeed;
    if (flip_y && vspeed * bounced_v < 0) vspeed = -vspeed;
}

void ob_bos_02_bola_energia_parent::on_end_step() {
    if (!paused() && voltar == 0) meet_hero();
}

// Dashing passes through; a block only pushes; otherwise 5 % of his maximum HP, whatever his defence, and the
// ball is spent even on an invulnerable hero.
void ob_bos_02_bola_energia_parent::meet_hero() {
    ob_hero* hero = playing_hero();
    // The order of the tests matters: a dash leaves both untouched, and a block is looked at
    // before damage. After a block the ball is not spent, so it can push again while the overlap
    // lasts.
    if (!hero || !world().overlaps(*this, *hero) || hero->state == HeroState::dash) return;
    if (boss_02_blocked(*this)) {
        boss_02_block_push(*hero, *this, hit_forca_x);
        return;
    }
    // With 200 maximum HP, 5 % takes 10.
    if (!hero_untouchable(*hero)) boss_02_hurt_hero(*hero, por(global.hero_hp_max, 5), hit_forca_x);
    fx::play(global.sfx_bos_02_bola_energia_hit);
    world().destroy(*this);
}

bool ob_bos_02_bola_energia_move::after_ground_touch() {
    sc_effect_tremor(4, 10);
    fx::create(platform::kind<ob_efeito_hit_dano_2>(), x, y, depth - 1);
    // Keeps the mirrored direction from touch_ground instead of drawing a new one, but speeds up
    // and ends like the plain kinds.
    vel += speed_per_touch;
    if (vel >= last_speed) {
        world().destroy(*this);
        return false;
    }
    set_speed(vel);
    return true;
}

void ob_bos_02_bola_energia::on_destroy() {
    // Counts however the ball ended: on the hero, at its last speed, outside the room or cleared
    // by another object.
    if (auto* c = world().first<ob_bos_02_cristal>()) c->contador_bola += 1;
}

void ob_bos_02_bola_energia_menor::on_create() {
    ob_bos_02_bola_energia::on_create();
    image_xscale = image_yscale = 0.5;
}

void ob_bos_02_bola_energia_rebate::on_step() {
    // Struck back, it steps towards the crystal on top of its own motion. It skips the parent's
    // step, so neither ground nor the room's edge stops it on the way.
    if (voltar == 1) {
        // The jump home goes on through a pause.
        if (const auto* c = world().first<ob_bos_02_cristal>()) {
            const double dir = fx::point_direction(x, y, c->x, c->y) * M_PI / 180;
            x += jump_to_crystal * std::cos(dir);
            y -= jump_to_crystal * std::sin(dir);
        }
        hold_course(*this, course_, paused() ? 0 : vel);
        return;
    }
    ob_bos_02_bola_energia_parent::on_step();
}

bool ob_bos_02_bola_energia_rebate::after_ground_touch() {
    sc_effect_tremor(4, 10);
    fx::create(platform::kind<ob_efeito_hit_dano>(), x, y, depth - 1);
    // vel is not raised here, so bouncing alone never uses this ball up: it stays until it is
    // struck, meets the hero, leaves the room or is cleared.
    random_direction_away(last_flip_x_, last_flip_y_);
    set_speed(vel);
    return true;
}

void ob_bos_02_bola_energia_rebate::on_end_step() {
    // Tested before the parent's meeting with the hero, so a ball he strikes cannot also hurt him
    // on that frame. Once voltar is 1 it no longer touches him at all.
    if (voltar == 0 && hero_box_on(*this)) {
        voltar = 1;
        fx::play_unless_playing(global.sfx_bos_02_bola_energia_rebate);
        return;
    }
    if (voltar == 1) {
        if (world().place_meeting(*this, x, y, platform::kind<ob_bos_02_cristal>())) {
            // Reaching the crystal clears the other balls too. This ball goes with the last call,
            // and its on_destroy then adds the hit to contador_dano.
            sc_effect_ring_maior(*this);
            world().destroy_all(platform::kind<ob_bos_02_bola_energia>());
            world().destroy_all(platform::kind<ob_bos_02_bola_energia_cria>());
            world().destroy_all(platform::kind<ob_bos_02_bola_energia_rebate>());
        }
        return;
    }
    ob_bos_02_bola_energia_parent::on_end_step();
}

// However it goes, a struck-back ball costs her 2 % of her maximum HP.
void ob_bos_02_bola_energia_rebate::on_destroy() {
    // A ball that was never struck ends without cost to her. For one that was, a maximum of 5000
    // HP means a loss of 100.
    if (voltar != 1) return;
    if (auto* c = world().first<ob_bos_02_cristal>()) c->contador_dano += 1;
    fx::play(global.sfx_gate_cristal_hit_2);
    if (auto* boss = world().first<ob_bos_02>()) boss->hp -= por(boss->hp_max, 2);
    sc_effect_tremor(20, 10);
}

void ob_bos_02_bola_energia_rebate::on_draw() {
    draw_self();
    fx::draw_like(*this, platform::make_color_rgb(255, 220, 40), 0.4);
}

void ob_bos_02_bola_energia_cria::on_step() {
    ob_bos_02_bola_energia_parent::on_step();
    // Leaves a small ball behind on each unpaused step. alive() is needed because the parent's
    // step may just have destroyed this one.
    if (alive() && !paused()) world().create_depth<ob_bos_02_bola_energia_menor>(x, y, depth);
}

bool ob_bos_02_bola_energia_cria::after_ground_touch() {
    // Bursts at its first touch of ground into two small balls, which start from the same point.
    for (int i = 0; i < 2; ++i) world().create_depth<ob_bos_02_bola_energia_menor>(x, y, depth);
    world().destroy(*this);
    return false;
}

// ---------------------------------------------------------------- the cocoon crystal

void ob_bos_02_cristal::on_create() {
    sprite_index = fx::sprite("sp_bos_02_cristal");
    image_xscale = image_yscale = 2;
    image_speed = 0.2;
    set_motion(sweep_speed, 0);
    set_timer(timer_phase_1, first_phase_delay);
}

void ob_bos_02_cristal::flash(int frames) {
    pisca = 1;
    // A flash already running is not extended: flash(60) called during a flash(30) still ends with
    // the first.
    if (!timer_running(timer_flash)) set_timer(timer_flash, frames);
}

void ob_bos_02_cristal::spawn_ball(bool small_only) {
    if (small_only || world().random().integer(1) == 0)
        world().create_depth<ob_bos_02_bola_energia_menor>(x, y, depth - 1);
    else
        world().create_depth<ob_bos_02_bola_energia>(x, y, depth - 1);
}

// Phases add up: each keeps running on every frame once started.
void ob_bos_02_cristal::run_phase(int timer, int alive, bool reflectable) {
    // At most one ball a frame, and only while both fewer than alive are flying and fewer than
    // alive have ended. Phase 1 thus keeps up to two small balls in flight and falls silent once
    // two have ended.
    if (energy_balls_alive() < alive && contador_bola < alive) spawn_ball(timer == timer_phase_1);
    // One reflectable ball at a time, and none once enough have been struck back to break the
    // crystal.
    if (reflectable && contador_dano < reflections_to_break && !world().exists<ob_bos_02_bola_energia_rebate>())
        world().create_depth<ob_bos_02_bola_energia_rebate>(x, y, depth - 1);
    // Arms itself for the next frame, which is what keeps a phase running after the next has
    // begun.
    set_timer(timer, 1);
}

void ob_bos_02_cristal::on_alarm(int n) {
    // Starts a phase only if it is not already running, as the threshold stays met on many frames.
    auto arm = [this](int t) {
        if (!timer_running(t)) set_timer(t, 1);
    };
    switch (n) {
        case timer_phase_1:
            run_phase(n, 2, false);
            if (contador_bola >= 2) arm(timer_phase_2);
            break;
        case timer_phase_2:
            run_phase(n, 6, false);
            if (contador_bola >= 6) arm(timer_phase_3);
            break;
        case timer_phase_3:
            run_phase(n, 8, true);
            if (contador_bola >= 8) arm(timer_phase_4);
            break;
        case timer_phase_4:
            run_phase(n, 10, true);
            if (contador_bola >= 10) {
                // Goes back to 6 and not 0: phases 1 and 2, with limits 2 and 6, stay silent,
                // while 3 and 4, with limits 8 and 10, send out balls again. The cycle from 6 to
                // 10 repeats until the crystal breaks.
                contador_bola = 6;
                arm(timer_phase_3);
            }
            break;
        case timer_reflectable:
            if (!world().exists<ob_bos_02_bola_energia_rebate>())
                world().create_depth<ob_bos_02_bola_energia_rebate>(x, y, depth - 1);
            break;
        case timer_flash:
            pisca = 0;
            break;
        default:
            break;
    }
}

void ob_bos_02_cristal::on_step() {
    // Comes before the pause check, so the crystal breaks even in a pause. The boss's picture
    // starts from its first frame as she begins to leave the cocoon.
    if (contador_dano >= reflections_to_break) {
        if (auto* boss = world().first<ob_bos_02>()) {
            boss->image_index = 0;
            boss->state = EnemyState::casulo_saindo;
        }
        destroy_all_energy_balls();  // while the crystal stands, so their counts still land on it
        world().destroy(*this);
        return;
    }
    if (paused()) {
        // The phases run on timers, so these are held as well, or balls would keep appearing
        // during a pause.
        hold_timers();
        hold_course(*this, course_, 0);
        return;
    }
    hold_course(*this, course_, sweep_speed);
    // Looks one step ahead like the balls and turns each blocked axis, but its speed stays the
    // same and its course is never random.
    if (speed() > 0 && ground_at(*this, x + hspeed, y + vspeed)) {
        if (ground_at(*this, x + hspeed, y)) hspeed = -hspeed;
        if (ground_at(*this, x, y + vspeed)) vspeed = -vspeed;
        sc_effect_tremor(4, 10);
        flash(30);
    }
}

void ob_bos_02_cristal::on_draw() {
    draw_self();
    if (pisca == 1) fx::draw_like(*this, platform::c_white, 0.7);
}

void destroy_all_energy_balls() {
    // Reaches every kind registered under the ball parent, including balls from the travelling
    // crystals.
    World::current().destroy_all(platform::kind<ob_bos_02_bola_energia_parent>());
}

// Reflectable and splitting balls count as well, so they take up room in a phase's limit.
int energy_balls_alive() { return World::current().count(platform::kind<ob_bos_02_bola_energia_parent>()); }

void register_boss_02_crystal_kinds(platform::KindRegistry& reg) {
    reg.add<ob_bos_02_cristal_move_left, ob_render>("ob_bos_02_cristal_move_left");
    reg.add<ob_bos_02_cristal_move_right, ob_render>("ob_bos_02_cristal_move_right");
    // The parent given here decides which lookups find a kind. A new ball must be registered under
    // ob_bos_02_bola_energia_parent, or it is neither counted nor cleared with the rest.
    reg.add<ob_bos_02_bola_energia_parent, ob_render>("ob_bos_02_bola_energia_parent");
    reg.add<ob_bos_02_bola_energia_move, ob_bos_02_bola_energia_parent>("ob_bos_02_bola_energia_move");
    reg.add<ob_bos_02_bola_energia, ob_bos_02_bola_energia_parent>("ob_bos_02_bola_energia");
    reg.add<ob_bos_02_bola_energia_menor, ob_bos_02_bola_energia>("ob_bos_02_bola_energia_menor");
    reg.add<ob_bos_02_bola_energia_rebate, ob_bos_02_bola_energia_parent>("ob_bos_02_bola_energia_rebate");
    reg.add<ob_bos_02_bola_energia_cria, ob_bos_02_bola_energia_parent>("ob_bos_02_bola_energia_cria");
    reg.add<ob_bos_02_cristal, ob_render>("ob_bos_02_cristal");
}

}  // namespace game
