// The hero's frame: pause, input, gravity, the dash input, the state's handler, then the move against the
// ground, the room's bounds, water and warps.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/ground.hpp"
#include "core/room_change_hooks.hpp"
#include "hero/hero.hpp"
#include "hero/hero_fx.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

struct StateHandler {
    HeroState state;
    bool (*run)(ob_hero&);
};

constexpr std::array<StateHandler, 19> handlers{{
    {HeroState::move, [](ob_hero& h) { return h.state_move(); }},
    {HeroState::dash, [](ob_hero& h) { return h.state_dash(); }},
    {HeroState::slide, [](ob_hero& h) { return h.state_slide(); }},
    {HeroState::ataque_1, [](ob_hero& h) { return h.state_attack(1); }},
    {HeroState::ataque_2, [](ob_hero& h) { return h.state_attack(2); }},
    {HeroState::ataque_3, [](ob_hero& h) { return h.state_attack(3); }},
    {HeroState::ataque_down, [](ob_hero& h) { return h.state_attack_down(); }},
    {HeroState::ataque_down_aerio, [](ob_hero& h) { return h.state_attack_down_air(); }},
    {HeroState::skill_1, [](ob_hero& h) { return h.state_skill(1); }},
    {HeroState::skill_2, [](ob_hero& h) { return h.state_skill(2); }},
    {HeroState::skill_3, [](ob_hero& h) { return h.state_skill(3); }},
    {HeroState::especial, [](ob_hero& h) { return h.state_special(); }},
    {HeroState::bloqueio, [](ob_hero& h) { return h.state_guard(); }},
    {HeroState::defesa_hit, [](ob_hero& h) { return h.state_guard_hit(); }},
    {HeroState::levando_dano, [](ob_hero& h) { return h.state_hurt(); }},
    {HeroState::levando_dano_forte, [](ob_hero& h) { return h.state_knock_down(); }},
    {HeroState::morte, [](ob_hero& h) { return h.state_death_pose(); }},
    {HeroState::cutscene, [](ob_hero& h) { return h.state_cutscene(); }},
    {HeroState::pause, [](ob_hero& h) { return h.state_pause(); }},
}};


// Bounds every pixel-by-pixel walk: a contact lies within |speed| px.
int pixel_steps(double speed) { return static_cast<int>(std::ceil(std::min(std::fabs(speed), 100000.0))) + 2; }

double sign(double v) { return (v > 0) - (v < 0); }

// The shared horizontal rule (step climbing, wall contact, slope following) against the hero's own ground, in
// which a one-way platform he is not standing on is no wall and no step.
void horizontal_collision_against(ob_hero& h, double& xvel, double yvel) {
    auto ground = [&h](double px, double py) { return h.solid_at(px, py); };
    if (ground(h.x + xvel, h.y)) {
        const double reach = std::min(std::fabs(xvel), 100000.0);
        double lift = 0;
        while (ground(h.x + xvel, h.y - lift) && lift <= reach) lift += 1;
        if (ground(h.x + xvel, h.y - lift)) {
            const double dir = sign(xvel);
            for (int i = pixel_steps(xvel); i > 0 && !ground(h.x + dir, h.y); --i) h.x += dir;
            xvel = 0;
        } else {
            h.y -= lift;
        }
    }
    h.x += xvel;
    if (!ground(h.x, h.y) && yvel >= 0 && ground(h.x, h.y + 2 + std::fabs(xvel)))
        for (int i = pixel_steps(xvel); i > 0 && !ground(h.x, h.y + 1); --i) h.y += 1;
}

}  // namespace

bool ob_hero::airborne() const { return global.hero_noar == 1; }

// A one-way platform holds the hero while his feet are not below its top; the platform itself opens on the
// frame on which he asks to drop through it.
bool ob_hero::solid_at(double px, double py) const {
    const platform::World& w = world();
    const platform::KindId platform_kind = platform::kind<ob_chao_medio>();
    for (const platform::Instance* g : w.place_list(*this, px, py, platform::kind<ob_chao>()))
        if (!g->is_a(platform_kind)) return true;
    for (const platform::Instance* p : w.place_list(*this, px, py, platform_kind))
        if (y <= p->y) return true;
    return false;
}

bool ob_hero::enter_animation(platform::SpriteId sprite) {
    if (sprite_index == sprite) return false;
    sprite_index = sprite;
    return true;
}

void ob_hero::arm_afterimage(int frames) {
    if (!timer_running(timer_afterimage)) set_timer(timer_afterimage, frames);
}

void ob_hero::on_step() {
    if (global.pausa == 1) state = HeroState::pause;
    // Read before gravity (which needs no input), so that a drop through a platform counts on its own frame.
    read_input();
    apply_gravity();
    if (state != HeroState::slide) sc_hero_dash_imput(*this);
    read_touch_stick();
    if (!run_state()) return;
    horizontal_collision_against(*this, xvel, yvel);
    vertical_move();
    clamp_to_room();
    hero_fx::sc_water_interact(*this);
    take_touching_exit(*this);
}

void ob_hero::apply_gravity() {
    if (solid_at(x, y + 1)) return;
    yvel += grav;
    global.hero_noar = 1;
    if (b_jump_timer >= 0) b_jump_timer -= 1;
}

bool ob_hero::run_state() {
    // Whatever cut a slide short, the body is the standing one again.
    if (state != HeroState::slide) mask_index = global.hero_sp_parado_arma;
    bool go_on = false;
    const auto named = [&](const StateHandler& h) { return h.state == state; };
    if (const auto h = std::find_if(handlers.begin(), handlers.end(), named); h != handlers.end()) {
        go_on = h->run(*this);
    } else {
        state = HeroState::move;
        go_on = state_move();
    }
    settle_chosen_skill();
    return go_on;
}

void ob_hero::vertical_move() {
    if (solid_at(x, y + yvel)) {
        const double dir = yvel > 0 ? 1 : yvel < 0 ? -1 : 0;
        for (int i = pixel_steps(yvel); i > 0 && !solid_at(x, y + dir); --i) y += dir;
        landing(yvel);  // a head bump counts as a contact too
        yvel = 0;
    }
    y += yvel;
}

void ob_hero::landing(double speed) {
    global.hero_noar = 0;
    dash_aerio = 0;
    pulo_dash = 0;
    hit_aerio = 0;
    b_jump_timer = hero_jump_grace_frames;
    if (speed > 5) hero_fx::landing_dust(*this);
    if (speed > 3) fx::play_unless_playing(global.sfx_cair_chao);
}

void ob_hero::clamp_to_room() {
    if (global.cutscene != 0) return;
    auto hold = [](double& v, double lo, double hi, double& speed) {
        if (v < lo || v > hi) {
            v = std::clamp(v, lo, std::max(lo, hi));
            speed = 0;
        }
    };
    if (global.gate_batle == 0) {
        hold(x, 0, world().room_width(), xvel);
        hold(y, 0, world().room_height(), yvel);
    } else {
        hold(x, global.gate_batle_limitx, global.gate_batle_limitx2, xvel);
    }
}

}  // namespace game
