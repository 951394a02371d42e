/*
 * Runs a wave battle off the timers of the base and its crystal. When the hero comes near, the
 * base arms timer_start; start_battle opens the battle's sounds and pictures, makes the crystal
 * and arms timer_arena; close_arena then sets comecar_batalha, after which on_step asks for
 * another wave each time global.cristal_gate_ini is down to zero. The crystal fades in on its own
 * timers, and its timer_break gives the pictures and effect streams back and breaks the bases. The
 * two sides share their state through global, mainly gate_batle, the arena limits and the
 * cristal_gate flags.
 */
#include "enemies/gate_battle.hpp"

#include <array>
#include <cmath>

#include "core/camera.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "core/helpers_motion.hpp"
#include "core/hero_body.hpp"
#include "enemies/crystal_break.hpp"
#include "enemies/gate_battle_streams.hpp"
#include "enemies/wave_battle.hpp"
#include "hero/death.hpp"
#include "items/pickups.hpp"
#include "platform/runtime/world.hpp"
#include "story/cutscene_kit.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;

// Index 0 stands for no gate. Cristal_id defaults to 0, so a base without an id from the room is
// never broken and never starts a battle.
bool valid_gate(int id) { return id >= 1 && id < static_cast<int>(global.cristal_gate.size()); }

}  // namespace

ob_cristal_gate_quicktime* gate_crystal() { return World::current().first<ob_cristal_gate_quicktime>(); }

// ---------------------------------------------------------------- the base

void ob_cristal_base::on_create() {
    sprite_index = fx::sprite("sp_cristal_base");
    set_timer(timer_glow, glow_frames);
}

bool ob_cristal_base::broken() const {
    return valid_gate(Cristal_id) && global.cristal_gate[static_cast<std::size_t>(Cristal_id)] == 1;
}

// A fresh count for this room; a standing gate clears its surroundings of enemies, which never die for it.
void ob_cristal_base::on_room_start() {
    global.cristal_gate_ini = 0;
    if (broken()) {
        sprite_index = fx::sprite("sp_cristal_base_quebrado");
        return;
    }
    World& w = world();
    w.for_each(platform::kind<ob_inimigo_parent>(), [&](Instance& e) {
        if (std::hypot(e.x - x, e.y - y) <= clear_radius) w.destroy(e, false);
    });
}

void ob_cristal_base::on_step() {
    visible = global.hero_especial != 1;
    // The timer check keeps a wave already asked for from being put off by the steps that follow.
    if (comecar_batalha == 1 && global.cristal_gate_ini <= 0 && !timer_running(timer_wave)) set_timer(timer_wave, 1);
    const HeroBody* hero = the_hero();
    // start_battle sets gate_batle to 1, which shuts this trigger for the length of the battle.
    // Until then, during the five approach frames, steps still get past here, and the timer check
    // below lets the first countdown run out.
    if (!hero || broken() || !valid_gate(Cristal_id) || global.gate_batle != 0) return;
    if (fx::box_gap(*this, *hero) >= trigger_gap) return;
    luz = 1;
    sc_cutscene_start();
    if (!timer_running(timer_start)) set_timer(timer_start, approach_frames);
}

void ob_cristal_base::on_alarm(int n) {
    World& w = world();
    if (n == timer_glow && sprite_index == fx::sprite("sp_cristal_base")) {
        luz = luz == 0 ? 1 : 0;
        set_timer(timer_glow, glow_frames);
    } else if (n == timer_start) {
        start_battle();
    } else if (n == timer_arena) {
        close_arena();
    } else if (n == timer_wave) {
        // Counted up before the wave is brought in, so the first call sees ini_wave at 1.
        ini_wave += 1;
        // A dead hero's battle brings no one: the room is left when he gets up.
        if (!fx::world().exists<ob_hero_morte>()) sc_cristal_gate_ini_wave(*this);
    } else if (n == timer_reward) {
        w.create_depth<ob_cristal_colect>(x + reward_dx, y + reward_dy, depth - 1);
    }
}

void ob_cristal_base::start_battle() {
    bind_meter_pictures();
    // Until the arena closes it is the whole room: the limits of no battle, or of the last one, would pull every
    // awake body to their edge the moment the battle starts.
    global.gate_batle_limitx = 0;
    global.gate_batle_limitx2 = world().room_width();
    global.gate_batle = 1;
    // This only opens the gate music in global.bgm_stage_1. It stays silent while the crystal
    // rises, and close_arena starts it.
    swap_in_gate_music();
    open_effect_streams();
    const int id = Cristal_id;
    auto* crystal = world().create_depth<ob_cristal_gate_quicktime>(
        x + crystal_dx, y + crystal_dy, depth - 1,
        [id](Instance& c) { static_cast<ob_cristal_gate_quicktime&>(c).cristal_id = id; });
    if (crystal) sc_camera_alvo(*crystal, 0, 90);
    // The crystal raises its shield after its own rise_frames, 100, so the shield is already up
    // when the arena closes at 120.
    set_timer(timer_arena, rise_frames);
}

void ob_cristal_base::close_arena() {
    global.gate_batle_limitx = batle_limit_x;
    global.gate_batle_limitx2 = batle_limit_x2;
    fx::play(global.sfx_barreira_start);
    sc_cutscene_end();
    platform::Audio& audio = world().audio();
    // Plays the stream swap_in_gate_music left unstarted. The is_playing check keeps a loop that
    // is already running from being started a second time over itself.
    if (global.bgm_stage_1 != platform::no_sound && !audio.is_playing(global.bgm_stage_1))
        audio.play(global.bgm, global.bgm_stage_1, true);
    // From the next step on, on_step may ask for waves; before this, a zero count starts nothing.
    comecar_batalha = 1;
}

void ob_cristal_base::shatter() {
    World& w = world();
    // The change of picture also ends the glow: on_draw and timer_glow both test for the whole
    // base's sprite, and the timer is not armed again once that test fails.
    sprite_index = fx::sprite("sp_cristal_base_quebrado");
    for (int i = 0; i < rubble_puffs; ++i) {
        const char* puff = w.random().integer(1) == 0 ? "ob_run_fumaca" : "ob_fumaca_1";
        create_named(puff, x + fx::uniform(0, rubble_w), y + fx::uniform(0, rubble_h), depth - 1);
    }
}

void ob_cristal_base::on_draw() {
    draw_self();
    if (sprite_index != fx::sprite("sp_cristal_base")) return;
    if (global.gate_batle == 1)
        alpha = std::min(1.0, alpha + luz_vel);
    else
        alpha += luz == 0 ? luz_vel : -luz_vel;  // unbounded: above 1 draws full, below 0 nothing
    // Clamped for drawing only. Starting at 0 and rising 0.03 a frame, the glow is full after 34
    // frames while alpha climbs on to about 4.8 by the flip at frame 160; it then takes some 127
    // frames of dimming before the picture visibly fades.
    const double shown = std::clamp(alpha, 0.0, 1.0);
    if (shown > 0)
        draw_sprite_ext(fx::sprite("sp_cristal_base_brilho"), 0, x, y, image_xscale, image_yscale, 0, platform::c_white,
                        shown);
}

// ---------------------------------------------------------------- the crystal

void ob_cristal_gate_quicktime::on_create() {
    fx::play(global.sfx_cristal_carregando_raio);
    sprite_index = fx::sprite("sp_gate_cristal_parado");
    surgindo = 1;
    escudo = 0;
    image_alpha = 0;
    depth = 0.2;
    image_speed = 0.15;
    set_timer(timer_sparkle, 1);
    set_timer(timer_shield, rise_frames);
}

// Acts only during the rise. At 0.002 a step the crystal is no more than about 0.2 opaque when
// timer_shield fires at frame 100; that alarm sets it to 1 and clears surgindo, which also ends
// the stream of light particles.
void ob_cristal_gate_quicktime::on_step() {
    if (surgindo != 1) return;
    image_alpha += fade_in;
    World& w = world();
    w.create_depth<ob_cristal_gate_luzes>(x + fx::uniform(-300, 300), y + fx::uniform(-100, 100), depth - 1,
                                          [this](Instance& l) { static_cast<ob_cristal_gate_luzes&>(l).crystal = id(); });
}

void ob_cristal_gate_quicktime::on_alarm(int n) {
    if (n == timer_sparkle) {
        const CrystalSquare sq = crystal_square(*this);
        if (Instance* s = fx::create(platform::kind<ob_efeito_brilho>(), sq.left + fx::uniform(0, 2 * crystal_half),
                                     sq.top + fx::uniform(0, 2 * crystal_half), depth)) {
            s->image_speed = 0;
            s->sprite_index = fx::sprite("sp_cristal_gate_brilho");
        }
        // Arms itself again, so the sparkles go on for as long as the crystal exists, one every 24
        // frames.
        set_timer(timer_sparkle, sparkle_every);
    } else if (n == timer_shield) {
        escudo = 1;
        surgindo = 0;
        image_alpha = 1;
    } else if (n == timer_break) {
        shatter();
    }
}

// The break, in this order: the battle's pictures and effect streams back, the bases broken, then the shared
// crystal break, which removes the crystal.
void ob_cristal_gate_quicktime::shatter() {
    release_meter_pictures();
    release_effect_streams();
    // The camera stays on the crystal from here until the battle's end points it back at the hero.
    global.camera_alvo = CameraTarget{id(), platform::no_kind};
    fx::play(global.sfx_gate_batalha_fim);
    fx::play(global.sfx_parede_quebra);
    world().for_each<ob_cristal_base>([](ob_cristal_base& b) { b.shatter(); });
    // A stub: no achievements service exists yet, so the gate's achievement is not set here.
    sc_cutscene_cristal_colect_quebra(*this);
}

// The veil is drawn after the crystal's own picture, so it darkens the crystal along with the
// view; it goes when surgindo is cleared, on the same alarm that raises the shield.
void ob_cristal_gate_quicktime::on_draw() {
    draw_self();
    World& w = world();
    if (surgindo == 1)
        fx::draw_rect(w.view().x, w.view().y, w.view().x + w.view().w, w.view().y + w.view().h, platform::c_black,
                      veil);
    if (escudo == 1) {
        const CrystalSquare sq = crystal_square(*this);
        draw_sprite_ext(fx::sprite("sp_gate_cristal_shild"), 0, sq.centre_x(), sq.centre_y(), 1, 1, 0, platform::c_white,
                        1);
    }
}

// ---------------------------------------------------------------- its light particles

void ob_cristal_gate_luzes::on_create() {
    sprite_index = fx::sprite("sp_efeito_light_particle");
    image_alpha = 1;
}

void ob_cristal_gate_luzes::on_step() {
    World& w = world();
    // The crystal is held by id and looked up each step, so a particle that outlives it simply
    // stops moving and fades where it is.
    if (const Instance* c = w.find(crystal)) {
        constexpr std::array<double, 5> speeds{8, 9, 10, 11, 13};
        const CrystalSquare sq = crystal_square(*c);
        const double speed = speeds[static_cast<std::size_t>(w.random().integer(4))];
        const double gap = std::hypot(sq.centre_x() - x, sq.centre_y() - y);
        // The step is cut to the distance left, so a particle never flies past the centre: 5 px
        // away at speed 9, it moves 5.
        jumpInDirection(*this, std::min(speed, gap), fx::point_direction(x, y, sq.centre_x(), sq.centre_y()));
    }
    // Losing 0.01 or 0.02 a step from 1, a particle lasts roughly 50 to 100 steps, wherever it has
    // got to.
    image_alpha -= w.random().integer(2) == 0 ? 0.01 : 0.02;
    if (image_alpha < 0) w.destroy(*this);
}

}  // namespace game
