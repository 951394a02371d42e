/*
 * Drives a ground enemy through a fixed order each step: sleep, pause, gravity, the kind's own
 * state, death, then movement. The speeds a state sets are applied by the move at the end, and
 * noar and dano_aerio carry what that move met over to the next frame. Numbers come from the
 * kind's row and voices from a lookup by class; either may be absent, and the code then goes on
 * without them.
 */
#include "enemies/walker.hpp"

#include <limits>

#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/ground.hpp"
#include "core/helpers_anim.hpp"
#include "core/helpers_motion.hpp"
#include "core/hero_body.hpp"
#include "enemies/walking_kinds.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

platform::SpriteId picture(std::string_view name) {
    return name.empty() ? platform::no_sprite : fx::sprite(name);
}

platform::KindId ground() { return platform::kind<ob_chao>(); }

}  // namespace

void walker::on_create() {
    enemy_body::on_create();
    read_kind_row();
    // Set after read_kind_row, so this charge stands whatever the row holds.
    atk_time = start_charge;
    const WalkerLook& l = look();
    sp_parado = picture(l.parado);
    sp_correndo = picture(l.correndo);
    sp_dano = picture(l.dano);
    sp_dano_2 = picture(l.dano_2);
    sp_dano_chao = picture(l.dano_chao);
    sp_ataque = picture(l.ataque);
    sp_ataque_2 = picture(l.ataque_2);
    sp_ataque_3 = picture(l.ataque_3);
    sp_pulo = picture(l.pulo);
    sp_cair = picture(l.cair);
    sp_pulando = picture(l.pulando);
    // The slots hold what the loader opened for this area; every walking class is listed (a test holds that).
    if (const WalkerVoices* v = walker_voices(typeid(*this))) {
        voice_dano = *v->dano;
        voice_dano_2 = *v->dano_2;
        voice_dano_3 = *v->dano_3;
        voice_morte = *v->morte;
    }
    sprite_index = sp_parado;
}

bool walker::sleeps_now() const {
    const EnemyKindRow* row = kind_row();
    if (!row) return false;
    switch (row->sleeps) {
        case EnemySleep::never: return false;
        case EnemySleep::outside_scenes: return global.cutscene == 0;
        case EnemySleep::always: return true;
    }
    return false;
}

void walker::on_step() {
    const bool hero = the_hero() != nullptr;
    if (hero && sleeps_now() && gap_to_hero() > sleep_gap) {
        world().suspend(*this);
        return;
    }
    if (!pause_hook()) return;
    // Looks one pixel below. A body moving up while still touching ground keeps its noar, so the
    // start of a jump is not taken for standing.
    if (!world().place_meeting(*this, x, y + 1, ground())) {
        yvel += gravity();
        noar = 1;
    } else if (yvel >= 0) {
        noar = 0;  // rooms place enemies standing on the ground: grounded before they ever land
    }
    if (hero) {
        run_state();
        if (global.hero_especial == 0 && hp <= 0) state = EnemyState::morrendo;
        if (hp <= 1) hp = 0;  // a kind left at 1 HP dies on the next frame
    }
    move_on_ground();
}

bool walker::pause_hook() {
    sc_ini_pause();
    return true;
}

double walker::gravity() const {
    const EnemyKindRow* row = kind_row();
    // Tests whether the row gives a gravity, not its value, so a row with 0 keeps 0 instead of
    // falling back to 0.35.
    return row && row->gravity ? *row->gravity : 0.35;
}

void walker::move_on_ground() {
    horizontal_collision(*this, xvel, yvel);
    // Asked after the sideways move and before vertical_collision, which is handed yvel and may
    // change it. With yvel 0 nothing is met, so a body at rest does not call met_ground on every
    // frame.
    const bool meets = yvel != 0 && world().place_meeting(*this, x, y + yvel, ground());
    vertical_collision(*this, yvel);
    if (meets) {
        noar = 0;
        dano_aerio = 0;
        met_ground();
    }
    sc_ini_limit_x_room();
}

void walker::on_animation_end() {
    if (global.pausa == 0) animation_ended();
}

void walker::state_espera() {
    // Still floating from an aerial hit, it keeps its hurt picture and does not give chase yet.
    const bool floating = dano_aerio == 1;
    if (!floating) show(sp_parado, 0.15);
    xvel = 0;
    ini_pisca = 0;
    levando_dano = 0;
    // Cleared after floating was read, so the hurt picture is kept for one idle frame and the next
    // may start the follow.
    dano_aerio = 0;
    skill = 0;
    skill_time = 0;
    pode_atacar = 1;
    if (!floating && notices(gap_to_hero())) {
        image_index = 0;
        state = EnemyState::seguir;
    }
}

double walker::gap_to_hero() const {
    const HeroBody* hero = the_hero();
    return hero ? fx::box_gap(*this, *hero) : std::numeric_limits<double>::infinity();
}

bool walker::notices(double gap) const {
    const EnemyKindRow* row = kind_row();
    return row && row->notice_inclusive ? gap <= distancia_segue : gap < distancia_segue;
}

// Probes at the body's own height, so it finds ground that blocks the way, not a missing floor.
bool walker::ground_ahead(double dx) const { return world().place_meeting(*this, x + dx, y, ground()); }

// Leaves image_index alone, so a state can call it every frame without restarting the animation;
// state_espera sets the index to 0 itself as it hands over.
void walker::show(platform::SpriteId sprite, double speed) {
    sprite_index = sprite;
    image_speed = speed;
}

bool walker::window(double low, double high) const { return image_index_frame_rate(*this, low, high); }

void walker::flash(platform::Color colour) {
    ini_pisca = 1;
    ini_pisca_color = colour;
}

void walker::dust_at_feet(double dx) {
    fx::random_dust(x + dx, y, depth - 1);
}

void walker::dust_pair() {
    fx::create(platform::kind<ob_fumaca_1>(), x, y, depth - 1);
    fx::create(platform::kind<ob_fumaca_2>(), x - 20, y, depth - 1);
}

void walker::run_dust(double dx, double dir) {
    if (platform::Instance* d = fx::create(platform::kind<ob_effect_fumaca_run>(), x + dx, y, depth - 1))
        d->image_xscale = dir < 0 ? -1 : 1;
}

}  // namespace game
