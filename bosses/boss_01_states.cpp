/*
 * Runs a boss as a table-driven state machine: one function per state works a frame at a time, and
 * a state ends by its own check, by timer 0 through a second table, or by the end of its
 * animation. Most states do their entry work when the boss's sprite isn't yet their own, so the
 * sprite doubles as the "already entered" mark. A pause leaves the sprite alone, which is why a
 * resumed state doesn't repeat its entry work. A pause must be taken by hold_for_pause, which
 * saves what the pause state later puts back.
 */
#include "bosses/boss_01_states.hpp"

#include <array>
#include <cmath>
#include <vector>

#include "bosses/boss_01_hazards.hpp"
#include "bosses/boss_bars.hpp"
#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/ground.hpp"
#include "core/helpers_anim.hpp"
#include "core/hero_body.hpp"
#include "hero/death.hpp"
#include "hero/hit_boxes.hpp"
#include "hero/special_effects.hpp"
#include "platform/runtime/world.hpp"

namespace game::boss_01 {
namespace {

using S = EnemyState;
using platform::SpriteName;

const SpriteName sp_parado{"sp_bos_01_parado"}, sp_andando{"sp_bos_01_andando"},
    sp_correndo{"sp_bos_01_correndo"}, sp_carregando{"sp_bos_01_carregando"},
    sp_pulo_carregando{"sp_bos_01_ataque_pulo_carregando"}, sp_pulo{"sp_bos_01_ataque_pulo"},
    sp_pulo_caindo{"sp_bos_01_ataque_pulo_caindo"}, sp_pulo_levantando{"sp_bos_01_ataque_pulo_levantando"},
    sp_cancado{"sp_bos_01_cancado"}, sp_jogando_pedra{"sp_bos_01_jogando_pedra"},
    sp_hit_corpo{"sp_bos_01_hit_corpo"}, sp_hit_impacto{"sp_bos_01_hit_impacto"};

// Negative y speeds go up, so the leap is negative and the drop positive. At 20 a frame, the drop
// height of 800 takes about 40 frames.
constexpr double walk_speed = 2, run_speed = 8, leap_speed = -45, drop_speed = 20, drop_height = 800;
constexpr double run_up_frames = 100;
constexpr double throw_hold_until = 60, throw_face_after = 120;
constexpr double boulder_reach = 150;
// The combo counts at which it staggers, standing or walking.
constexpr double stagger_standing = 12, stagger_walking = 16;

platform::SpriteId sprite(const SpriteName& name, platform::World& w) { return name.get(w.sprites()); }
platform::World& world_of(ob_bos_01& b) { return b.world(); }
// Needs a hero to exist: the pointer is dereferenced directly.
HeroBody& hero() { return *the_hero(); }

bool shows(ob_bos_01& b, const SpriteName& name) { return b.sprite_index == sprite(name, world_of(b)); }
void show(ob_bos_01& b, const SpriteName& name) { b.sprite_index = sprite(name, world_of(b)); }

// Starts the state timer only when it isn't running. States call this on every frame, and
// restarting it each time would keep it from ever running out.
void arm(ob_bos_01& b, int frames) {
    if (!b.timer_running(ob_bos_01::timer_state)) b.set_timer(ob_bos_01::timer_state, frames);
}

double rand_between(double lo, double hi) { return fx::uniform(lo, hi); }
double one_of_three(double x) { return fx::pick(fx::any(x, x - 20, x + 20)); }

void face(ob_bos_01& b, double dir) { b.image_xscale = dir < 0 ? -1 : 1; }
// Left when the hero stands at or left of the boss.
double toward_hero(const ob_bos_01& b) { return hero().x <= b.x ? -1 : 1; }

platform::KindId named(const char* kind) { return kind_named(kind); }

void effect(const char* kind, double x, double y, double depth) { fx::create(named(kind), x, y, depth); }
void puff(ob_bos_01& b, double x, double y) { fx::random_dust(x, y, b.depth - 1); }
void debris(ob_bos_01& b, double x, double y) { world_of(b).create_depth<ob_stage_1_ped_chao>(x, y, b.depth - 1); }
void ring(ob_bos_01& b, double x, double y) {
    world_of(b).create_depth<ob_effect_circle_especial>(x, y, b.depth - 1);
}

// Four puffs at 50 and 100 px on either side, mirrored so that each pair blows away from the boss.
void run_dust(ob_bos_01& b, double y) {
    for (double side : {-1.0, 1.0})
        for (double reach : {50.0, 100.0})
            if (platform::Instance* d = fx::create(named("ob_effect_fumaca_run"), b.x + side * reach, y, b.depth - 1))
                d->image_xscale = side;
}

void step_dust(ob_bos_01& b) {
    effect("ob_fumaca_1", one_of_three(b.x), b.y, b.depth - 1);
    effect("ob_fumaca_2", one_of_three(b.x), b.y, b.depth - 1);
}

void random_voice() { fx::play_one_of({global.sfx_gate_voice, global.sfx_gate_voice_2, global.sfx_gate_voice_3}); }

// A sound that was never set holds no_sound and must not reach the audio call.
void stop_sound(platform::World& w, platform::SoundId s) {
    if (s != platform::no_sound) w.audio().stop(s);
}

// The box takes the boss's facing and attack power, while each attack gives its own hurt time and
// push: 30 sideways for the run, 30 and -50 (upward) for the slam, none for the landing.
void box(ob_bos_01& b, double x, double y, const SpriteName& shape, double hurt_time, double push_x, double push_y) {
    sc_ini_hit_mask_create(x, y, platform::kind<ob_hit_mask_ini>(), sprite(shape, world_of(b)), b.facing(), 1,
                           HeroState::levando_dano_forte, hurt_time, push_x, push_y, 200, b.atk);
}

// ---- the states ----

void parado(ob_bos_01& b) {
    // Clears the count here because the walk leaves it alone, so the run-up and the throw chosen
    // after a walk count from 0.
    b.state_time = 0;
    b.xvel = 0;
    b.pisca = 0;
    show(b, sp_parado);
    b.image_speed = 0.15;
    arm(b, 80);
    // While the hero's own death is playing, the boss doesn't enter its defeat even with no HP
    // left.
    if (b.hp <= 0 && !world_of(b).exists<ob_hero_morte>()) b.state = S::morte;
    else if (global.cont_combo >= stagger_standing) b.state = S::cancado;
}

void andando(ob_bos_01& b) {
    if (!shows(b, sp_andando)) {
        face(b, toward_hero(b));
        // The direction is fixed on entry, so the boss keeps walking the same way even if the hero
        // passes it.
        b.dir = b.facing() * walk_speed;
        show(b, sp_andando);
    }
    b.image_speed = 0.15;
    b.xvel = b.dir;
    if (image_index_frame_rate(b, 3, 4) || image_index_frame_rate(b, 10, 11)) {
        fx::play(global.sfx_bos_01_step);
        sc_effect_tremor(4, 20);
        step_dust(b);
    }
    // A length is drawn on every frame, but only the draw made while the timer is stopped counts:
    // 80, 140 or 180 frames for the whole walk.
    arm(b, static_cast<int>(fx::pick(fx::any(140, 80, 180))));
    if (b.hp <= 0) b.state = S::morte;
    else if (global.cont_combo >= stagger_walking) b.state = S::cancado;
}

void carregando_corrida(ob_bos_01& b) {
    b.xvel = 0;
    b.state_time += 1;
    if (b.state_time == 1 || b.state_time == 2) fx::play(global.sfx_bos_01_voice);
    if (b.state_time >= 3 && b.image_index < 26) b.image_index = 26;
    sprite_index_frame(b, sprite(sp_parado, world_of(b)), 26, 31);
    // Over a full run-up of 100 frames this adds 0.2, so the walk's 0.15 grows to 0.35 and the
    // stamping speeds up.
    b.image_speed += 0.002;
    // Turns on every frame, so the hero is tracked until the run starts; from then on the
    // direction is locked.
    face(b, toward_hero(b));
    sc_effect_tremor(4, 20);
    puff(b, b.x + rand_between(-80, 80), b.y);
    puff(b, b.x + rand_between(-150, 150), b.y);
    if (b.state_time == 20 || b.state_time == 30 || b.state_time == 40) fx::play(global.sfx_bos_01_step);
    // The flash lasts from count 8 to count 15, as a warning before the run.
    if (b.state_time == 8) b.pisca = 1;
    if (b.state_time == 16) b.pisca = 0;
    if (b.state_time >= run_up_frames) b.state = S::correndo;
}

void correndo(ob_bos_01& b) {
    if (!shows(b, sp_correndo)) {
        random_voice();
        face(b, toward_hero(b));
        b.dir = b.facing() * run_speed;
        show(b, sp_correndo);
    }
    // Puts out a flash that the run-up may have left on.
    b.pisca = 0;
    // Renewed on every frame at the boss's current position, so the hurting area travels with the
    // run.
    box(b, b.x, b.y, sp_hit_corpo, 10, 30, 0);
    b.image_speed = 0.3;
    b.xvel = b.dir;
    if (image_index_frame_rate(b, 4, 5) || image_index_frame_rate(b, 20, 21)) {
        fx::play(global.sfx_bos_01_step_2);
        sc_effect_tremor(4, 20);
    }
    step_dust(b);
    debris(b, one_of_three(b.x), b.y - 1);
    arm(b, 120);
}

void carregando_ataque_pulo(ob_bos_01& b) {
    if (!shows(b, sp_pulo_carregando)) {
        random_voice();
        fx::play(global.sfx_gate_tremor);
        show(b, sp_pulo_carregando);
    }
    b.xvel = 0;
    sc_effect_tremor(4, 20);
    // No timer is armed: the end of this animation starts the leap.
    b.image_speed = 0.15;
}

void ataque_pulo(ob_bos_01& b) {
    if (!shows(b, sp_pulo)) {
        // The rumble was started by the wind-up and would otherwise go on through the leap.
        stop_sound(world_of(b), global.sfx_gate_tremor);
        run_dust(b, b.y);
        fx::play(global.sfx_bos_01_ataque_pulo);
        show(b, sp_pulo);
    }
    b.image_speed = 1;
    // Set again on every frame, so the rise keeps its full speed until the 60-frame timer hands
    // over to the fall.
    b.yvel = leap_speed;
    if (!world_of(b).exists(named("ob_hero_effect_especial_down")))
        effect("ob_hero_effect_especial_down", b.x, b.y, b.depth - 1);
    puff(b, b.x + rand_between(-50, 50), b.y);
    arm(b, 60);
}

void ataque_pulo_caindo(ob_bos_01& b) {
    platform::World& w = world_of(b);
    if (!shows(b, sp_pulo_caindo)) {
        b.yvel = drop_speed;
        const double hx = hero().x;
        const bool right_of_hero = b.x > hx;
        // The boss comes down 1 px past the hero, on the side opposite to where it was. With the
        // hero at 500 and the boss at 700, it lands at 499 facing left.
        b.x = right_of_hero ? hx - 1 : hx + 1;
        face(b, right_of_hero ? -1 : 1);
        b.y = hero().y - drop_height;
        show(b, sp_pulo_caindo);
    }
    box(b, b.x, b.y, sp_hit_impacto, 50, 0, 0);
    // Looks one frame's fall ahead, so the landing starts just before the boss would enter the
    // ground.
    if (w.place_meeting(b, b.x, b.y + b.yvel, platform::kind<ob_chao>())) b.state = S::ataque_pulo_levantando;
}

void ataque_pulo_levantando(ob_bos_01& b) {
    if (!shows(b, sp_pulo_levantando)) {
        fx::play(global.sfx_parede_quebra);
        for (int i = 0; i < 20; ++i) {
            debris(b, b.x + rand_between(-50, 50), b.y - 20);
            puff(b, b.x + rand_between(-400, 400), b.y - rand_between(0, 100));
        }
        ring(b, b.x, b.y);
        run_dust(b, b.y);
        // Two draws: half the time the boss gets up normally, and a quarter each goes to another
        // leap or to a run-up. The rest of the entry still runs, and the picked state begins on
        // the next frame.
        if (fx::pick(fx::any(0, 1)) == 1) b.state = fx::pick(fx::any(0, 1)) == 1 ? S::ataque_pulo : S::carregando_corrida;
        b.image_index = 0;
        show(b, sp_pulo_levantando);
    }
    b.image_speed = 0.1;
    sc_effect_tremor(12, 30);
}

void face_by_sign(ob_bos_01& b) { face(b, hero().x - b.x < 0 ? -1 : 1); }

void jogando_pedra(ob_bos_01& b) {
    platform::World& w = world_of(b);
    if (!shows(b, sp_jogando_pedra)) {
        face_by_sign(b);
        b.image_speed = 0.1;
        fx::play(global.sfx_gate_tremor);
        show(b, sp_jogando_pedra);
    }
    b.xvel = 0;
    // Holds the lift for the first 60 counts, rumbling, before the animation may go on to the
    // slam.
    if (b.state_time < throw_hold_until) {
        sc_effect_tremor(4, 20);
        puff(b, b.x + rand_between(-50, 50), b.y);
        sprite_index_frame(b, sprite(sp_jogando_pedra, w), 3, 7);
    }
    if (b.state_time > throw_face_after) face_by_sign(b);
    if (image_index_frame_rate(b, 7, 8)) {
        sc_effect_tremor(14, 30);
        fx::play_unless_playing(global.sfx_parede_quebra);
        ring(b, b.x, b.y);
        for (int i = 0; i < 10; ++i) debris(b, b.x + rand_between(-50, 50), b.y - 20);
    }
    // The late pictures last several frames, so the existence check keeps it to one boulder at a
    // time. It appears 150 px in front of the boss and 150 px above.
    if (b.image_index > 25 && !w.exists<ob_bos_01_pedra>())
        w.create<ob_bos_01_pedra>(b.x + b.facing() * boulder_reach, b.y - boulder_reach, "Instances");
    if (image_index_frame_rate(b, 8, 11)) box(b, b.x + 8, b.y + 11, sp_hit_corpo, 80, 30, -50);
    b.state_time += 1;
}

void especial(ob_bos_01& b) {
    platform::World& w = world_of(b);
    if (!shows(b, sp_carregando)) {
        // Spends the whole gauge on entry, so after_walk can't offer the special again until it
        // has refilled.
        b.sp = 0;
        // One below the hero's depth rather than the boss's, so the ball is layered relative to
        // the hero.
        const double ball_depth = hero().depth - 1;
        w.create_depth<ob_bos_01_especial_bola>(b.x, b.y - ob_bos_01_especial_bola::rise_over_boss, ball_depth);
        fx::play_unless_playing(global.sfx_especial_quebrabarra);
        fx::play_unless_playing(global.sfx_ativar_especial);
        w.create_depth<ob_background_especial>(w.view().x, w.view().y, b.depth + 1);
        create_special_break(b, b, global.sfx_gate_voice_2);
        ring(b, b.x, b.y - 50);
        face(b, toward_hero(b));
        show(b, sp_carregando);
    }
    b.xvel = 0;
    b.image_speed = 0.4;
}

void cancado(ob_bos_01& b) {
    if (!shows(b, sp_cancado)) {
        // The stagger can interrupt standing or walking with their timer still running. Without
        // this, arm would keep the old timer: a boss hit 30 frames into its 80 would recover after
        // 50 frames, not 240.
        b.set_timer(ob_bos_01::timer_state, -1);
        effect("ob_efeito_hit_final", b.x, b.y - 60, b.depth - 1);
        sc_effect_tremor(8, 20);
        show(b, sp_cancado);
    }
    b.xvel = 0;
    b.image_speed = 0.1;
    // Flashes on pictures 0 to 4 only; the animation later loops from picture 12, so the flash
    // doesn't come back.
    b.pisca = b.image_index >= 0 && b.image_index <= 4 ? 1 : 0;
    arm(b, 240);
}

void levando_dano_forte(ob_bos_01& b) {
    platform::World& w = world_of(b);
    sprite_index_frame(b, sprite(sp_cancado, w), 2, 4);
    // The boss is held in place unless the hero's special slash exists, which may be moving it.
    if (!w.exists<ob_hero_especial_corte>()) b.xvel = 0;
    face(b, b.x <= hero().x ? 1 : -1);
    // Lasts as long as the hero's special does, then becomes an ordinary stagger.
    if (global.hero_especial == 0) b.state = S::cancado;
}

void morte(ob_bos_01& b) {
    b.xvel = 0;
    start_defeat(b);
}

void pausa(ob_bos_01& b) {
    b.xvel = b.yvel = 0;
    b.state_time = 0;
    b.image_speed = 0;
    // Still frozen: speeds and count stay at zero. The lines below run once, on the first frame
    // after the pause, and clearing state_get lets the next pause save again.
    if (global.pausa != 0) return;
    b.state = b.pausa_state;
    b.image_speed = b.image_speed_pause;
    b.xvel = b.xvel_pause;
    b.yvel = b.yvel_pause;
    b.state_time = b.state_time_pause;
    b.state_get = 0;
}

struct Row {
    EnemyState state;
    void (*run)(ob_bos_01&);
};

// Looked up by state, so the order is free; a state without a row does nothing on its frame.
constexpr std::array<Row, 14> states{{
    {S::parado, parado},
    {S::andando, andando},
    {S::carregando_corrida, carregando_corrida},
    {S::correndo, correndo},
    {S::carregando_ataque_pulo, carregando_ataque_pulo},
    {S::ataque_pulo, ataque_pulo},
    {S::ataque_pulo_caindo, ataque_pulo_caindo},
    {S::ataque_pulo_levantando, ataque_pulo_levantando},
    {S::jogando_pedra, jogando_pedra},
    {S::especial, especial},
    {S::cancado, cancado},
    {S::levando_dano_forte, levando_dano_forte},
    {S::morte, morte},
    {S::pausa, pausa},
}};

// ---- what follows when timer 0 runs out ----

EnemyState after_walk(const ob_bos_01& b) {
    // Three equal choices, or four with a full gauge. The special is then a one in four chance,
    // not a certainty.
    std::vector<EnemyState> picks{S::carregando_ataque_pulo, S::carregando_corrida, S::jogando_pedra};
    if (b.sp >= b.sp_max) picks.push_back(S::especial);
    return picks[static_cast<size_t>(b.world().random().integer(static_cast<int>(picks.size()) - 1))];
}

EnemyState after_run(ob_bos_01& b) {
    // Neither the leap nor the fall sets the sideways speed, so the run's speed would carry into
    // them.
    b.xvel = 0;
    return fx::pick(fx::any(0, 1)) == 1 ? S::ataque_pulo : S::parado;
}

struct Next {
    EnemyState state;
    EnemyState (*next)(ob_bos_01&);
};

// States without a row here end by their own count or by their animation, and timer 0 leaves them
// as they are.
constexpr std::array<Next, 5> chooser{{
    {S::parado, [](ob_bos_01&) { return S::andando; }},
    {S::andando, [](ob_bos_01& b) { return after_walk(b); }},
    {S::correndo, after_run},
    {S::ataque_pulo, [](ob_bos_01&) { return S::ataque_pulo_caindo; }},
    {S::cancado, [](ob_bos_01&) { return S::carregando_ataque_pulo; }},
}};

}  // namespace

void hold_for_pause(ob_bos_01& b) {
    if (global.pausa != 1) return;
    // The state must be saved once, before it is overwritten; a second save would store "pausa"
    // itself and the boss would never wake.
    if (b.state_get == 0) {
        b.pausa_state = b.state;
        b.image_speed_pause = b.image_speed;
        b.xvel_pause = b.xvel;
        b.yvel_pause = b.yvel;
        b.state_time_pause = b.state_time;
        b.state_get = 1;
        b.state = S::pausa;
    }
    b.hold_timers();
}

void run_state(ob_bos_01& b) {
    for (const Row& row : states)
        if (row.state == b.state) {
            // Returns straight after, because the function may have changed the state and the new
            // one must wait for its own frame.
            row.run(b);
            return;
        }
}

void choose_next(ob_bos_01& b) {
    for (const Next& n : chooser)
        if (n.state == b.state) {
            b.state = n.next(b);
            return;
        }
}

void animation_ended(ob_bos_01& b) {
    if (global.pausa == 1) return;
    platform::World& w = b.world();
    const auto hold_last = [&] {
        b.image_speed = 0;
        b.image_index = b.image_number() - 1;
    };
    switch (b.state) {
        case S::carregando_ataque_pulo:
            // The state can change while the previous animation still shows. Without the sprite
            // check, the end of a walk cycle would skip the wind-up.
            if (shows(b, sp_pulo_carregando)) b.state = S::ataque_pulo;
            break;
        case S::ataque_pulo_caindo:
            hold_last();
            // In a cutscene, a boss that has stopped falling gets up even if the ground check in
            // the fall didn't trigger.
            if (global.cutscene == 1 && b.yvel == 0) b.state = S::ataque_pulo_levantando;
            break;
        case S::ataque_pulo_levantando:
            if (shows(b, sp_pulo_levantando)) b.state = S::parado;
            break;
        case S::jogando_pedra: b.state = S::parado; break;
        case S::cancado:
            // Repeats the animation from picture 12, so the opening of the stagger plays once.
            if (b.sprite_index == sprite(sp_cancado, w)) b.image_index = 12;
            break;
        default: break;
    }
}

}  // namespace game::boss_01
