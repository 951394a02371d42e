// The wave gate's scenes after the last wave: the end-of-waves scene, the shield's burst, the lead-in to the
// meter and the battle's end; with what the crystal break is lent and the kinds' registration.
#include <cmath>

#include "core/camera.hpp"
#include "core/effects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_motion.hpp"
#include "core/kinds_above.hpp"
#include "enemies/crystal_break.hpp"
#include "enemies/gate_battle.hpp"
#include "enemies/gate_battle_streams.hpp"
#include "enemies/spawner.hpp"
#include "enemies/tap_meter.hpp"
#include "enemies/wave_battle.hpp"
#include "hero/companion.hpp"
#include "platform/runtime/world.hpp"
#include "save/save_overlay.hpp"
#include "story/cutscene_kit.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;

// The pieces start at the centre of the crystal's square, not at its x and y, and one depth in
// front of it.
void crystal_debris(const ob_cristal_gate_quicktime& crystal, int n) {
    const CrystalSquare sq = crystal_square(crystal);
    throw_crystal_debris(sq.centre_x(), sq.centre_y(), crystal.depth - 1, n);
}

// Without a companion in the room this does nothing, and the camera keeps its target.
void companion_absorbs() {
    if (auto* riza = World::current().first<ob_riza>()) {
        riza->state = RizaState::absorvendo;
        sc_camera_alvo(*riza, 0, 0);
    }
}

// The reward's countdown runs on the base, because the break removes the crystal and a timer there
// would go with it.
void arm_reward(World& w, int frames) {
    w.for_each<ob_cristal_base>([frames](ob_cristal_base& b) { b.set_timer(ob_cristal_base::timer_reward, frames); });
}

// The object made here does the closing work from its own timer, so the caller need not outlive
// the battle.
void end_battle(World& w, double x, double y) { w.create_depth<ob_gate_batalha_fim>(x, y, 0); }

}  // namespace

// ---------------------------------------------------------------- the end of the waves

void ob_cristal_cena_fim::on_create() {
    World& w = world();
    sc_cutscene_start();
    ob_cristal_gate_quicktime* crystal = gate_crystal();
    if (crystal) sc_camera_alvo(*crystal, 0, 90);
    fx::play(global.sfx_gate_cristal_hit_2);
    w.set_game_speed(slow_rate);
    if (ob_riza* riza = w.first<ob_riza>()) {
        const double rx = riza->x, ry = riza->y, rd = riza->depth, face = riza->image_xscale;
        const platform::SpriteId picture = riza->sprite_index;
        w.destroy(*riza);
        w.create_depth<ob_riza_cena>(rx, ry, rd, [=](Instance& a) {
            a.sprite_index = picture;
            a.image_xscale = face;
        });
    }
    if (crystal) {
        crystal_debris(*crystal, debris);
        w.create_depth<ob_cristal_gate_effect_shild>(crystal->x + 40, crystal->y, crystal->depth + 1);
    }
    sc_effect_tremor(20, 10);
    // Counted in frames, so the slow rate stretches it: 20 frames at 16 a second last 1.25
    // seconds.
    set_timer(timer_slow, slow_frames);
}

void ob_cristal_cena_fim::on_step() {
    World& w = world();
    ob_riza_cena* actor = w.first<ob_riza_cena>();
    const ob_cristal_gate_quicktime* crystal = gate_crystal();
    if (!actor || !crystal) return;
    const CrystalSquare sq = crystal_square(*crystal);
    actor->sprite_index = fx::sprite("sp_riza_correndo");
    actor->image_speed = 0.15;
    const double size = std::fabs(actor->image_xscale);
    actor->image_xscale = actor->x <= sq.centre_x() ? size : -size;
    const double gap = std::hypot(sq.centre_x() - actor->x, sq.centre_y() - actor->y);
    if (gap > reach)
        jumpInDirection(*actor, run_speed, fx::point_direction(actor->x, actor->y, sq.centre_x(), sq.centre_y()));
    else if (!timer_running(timer_hand_over))
        set_timer(timer_hand_over, 1);
}

void ob_cristal_cena_fim::on_alarm(int n) {
    World& w = world();
    if (n == timer_slow) {
        w.set_game_speed(global.frame_rate);
        set_timer(timer_hand_over, after_slow_frames);
    } else if (n == timer_hand_over) {
        ob_riza_cena* actor = w.first<ob_riza_cena>();
        const double rx = actor ? actor->x : x, ry = actor ? actor->y : y;
        const double rd = actor ? actor->depth : depth;
        if (auto* riza = w.create_depth<ob_riza>(rx, ry, rd)) riza->state = RizaState::absorvendo;
        if (actor) w.destroy(*actor);
        // Made after the companion, because the lead-in looks for an ob_riza to set absorbing and
        // to aim the camera at.
        w.create_depth<ob_cena_cristal_quicktime>(x, y, depth);
        w.destroy(*this);
    }
}

void ob_cristal_gate_effect_shild::on_create() {
    sprite_index = fx::sprite("sp_gate_cristal_shild");
    image_alpha = 0.4;
    image_xscale = image_yscale = 0;
    sc_effect_ring_maior(*this);
}

// From 0.4 the opacity lasts about 200 steps, by which time the ring has grown to some 20 times
// its picture's size and turned about 200 degrees.
void ob_cristal_gate_effect_shild::on_step() {
    image_alpha -= 0.002;
    image_xscale += 0.1;
    image_yscale += 0.1;
    image_angle += 1;
    if (image_alpha < 0) world().destroy(*this);
}

// ---------------------------------------------------------------- the lead-in

void ob_cena_cristal_quicktime::on_create() {
    fx::play(global.sfx_gate_cristal_hit_2);
    fx::play(global.sfx_voice_narrador);
    world().set_game_speed(slow_rate);
    if (const ob_cristal_gate_quicktime* crystal = gate_crystal()) crystal_debris(*crystal, debris);
    sc_effect_tremor(20, 10);
    companion_absorbs();
    // At 8 frames a second these 20 frames last 2.5 seconds.
    set_timer(timer_meter, slow_frames);
}

void ob_cena_cristal_quicktime::on_alarm(int n) {
    if (n != timer_meter) return;
    // Normal speed is back before the meter exists, so the meter never runs at the slow rate set
    // above. The companion's state and the camera are then set once more, in case either changed
    // during the wait.
    world().set_game_speed(global.frame_rate);
    companion_absorbs();
    world().create<ob_botao_quicktime>(x, y, "HUD");
}

// ---------------------------------------------------------------- the battle's end

void ob_gate_batalha_fim::on_create() { set_timer(timer_end, end_frames); }

void ob_gate_batalha_fim::on_alarm(int n) {
    if (n != timer_end) return;
    World& w = world();
    // The gate's music is given back here, not left open until the next battle replaces it.
    bool ambience = false;
    // A room without a gate row keeps its music slot as it is, and ambience stays false. The stage
    // music itself is only opened here, while the ambience loop is started at once when the row
    // asks for it.
    if (reopen_stage_music(w.room(), ambience) && ambience && global.bgm_stage_1_amb != platform::no_sound)
        w.audio().play(global.sfx, global.bgm_stage_1_amb, true);
    if (const ob_cristal_base* base = w.first<ob_cristal_base>()) {
        const auto region = static_cast<std::size_t>(global.map_stage);
        const auto gate = static_cast<std::size_t>(base->Cristal_id);
        // map_stage can hold a fraction, which the cast above drops. The floor test keeps such a
        // stage out of the count: 2.5 would otherwise be counted as region 2.
        if (region >= 1 && region < global.cristal_gate_cont.size() && global.map_stage == std::floor(global.map_stage))
            global.cristal_gate_cont[region] += 1;
        // This is the flag broken() reads. It is set in the same alarm that clears gate_batle, so
        // a hero still standing near the base does not set off the battle again.
        if (gate >= 1 && gate < global.cristal_gate.size()) global.cristal_gate[gate] = 1;
    }
    global.camera_alvo = CameraTarget{platform::noone, global.hero};
    global.gate_batle = 0;
    sc_cutscene_end();
    // The save comes after the flag, the count and the cleared gate_batle, so it finds the battle
    // already settled.
    w.create<ob_save>(w.view().x + w.view().w / 2, w.view().y + w.view().h / 2, "MENU_3");
    w.destroy(*this);
}

void register_gate_battle_kinds(platform::KindRegistry& reg) {
    reg.add<ob_cristal_base, ob_render>("ob_cristal_base").sprite("sp_cristal_base");
    kinds_above().gate_crystal =
        reg.add<ob_cristal_gate_quicktime, ob_render>("ob_cristal_gate_quicktime").sprite("sp_gate_cristal_parado").id();
    reg.add<ob_cristal_gate_luzes, ob_render>("ob_cristal_gate_luzes");
    kinds_above().companion_actor = reg.add<ob_riza_cena, ob_render>("ob_riza_cena").id();
    reg.add<ob_cristal_cena_fim, ob_render>("ob_cristal_cena_fim");
    reg.add<ob_cristal_gate_effect_shild, ob_render>("ob_cristal_gate_effect_shild");
    reg.add<ob_cena_cristal_quicktime, ob_render>("ob_cena_cristal_quicktime");
    reg.add<ob_gate_batalha_fim, ob_render>("ob_gate_batalha_fim");
    register_spawner_kinds(reg);
    register_wave_battle_kinds(reg);
    register_tap_meter_kinds(reg);
    // Passes on the two functions above, which are local to this file and can be reached from
    // elsewhere only through these pointers.
    set_wave_gate_hand_over({arm_reward, end_battle});
}

}  // namespace game
