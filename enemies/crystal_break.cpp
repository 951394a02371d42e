/*
 * Breaks a gate crystal in a single call: the crystal's place is worked out from its picture, the
 * effects, debris and aura are made there, companion and camera are turned to the aura, and the
 * crystal is destroyed last. What the wave gates add comes through two function pointers held in
 * one shared slot, which must be filled before a break for the reward to be armed. Registration
 * also leaves the ids of two kinds in kinds_above().
 */
#include "enemies/crystal_break.hpp"

#include <cmath>

#include "core/camera.hpp"
#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/kinds_above.hpp"
#include "enemies/crystal_aura.hpp"
#include "hero/companion.hpp"
#include "hero/special_effects.hpp"
#include "platform/runtime/world.hpp"
#include "save/save_overlay.hpp"

namespace game {
namespace {

constexpr int break_debris = 15;
constexpr double break_shake = 10;
constexpr int break_shake_frames = 20;
constexpr double save_at_x = 384, save_at_y = 216;

// A static inside the function is built on first use, so the slot can be filled or read at any
// point of start-up and begins with both pointers null.
WaveGateHandOver& hand_over_slot() {
    static WaveGateHandOver slot;
    return slot;
}

}  // namespace

void set_wave_gate_hand_over(const WaveGateHandOver& hand_over) { hand_over_slot() = hand_over; }
const WaveGateHandOver& wave_gate_hand_over() { return hand_over_slot(); }

// Works from the middle of the box, so a picture wider than the square still gives a centred one:
// a box from x 90 to 210 has its centre at 150 and gives left = 104.
CrystalSquare crystal_square(const platform::Instance& crystal) {
    platform::Rect box;
    if (!crystal.world().bbox(crystal, box)) return {crystal.x, crystal.y};
    return {(box.x1 + box.x2) / 2 - crystal_half, (box.y1 + box.y2) / 2 - crystal_half};
}

void throw_crystal_debris(double x, double y, double depth, int n) {
    platform::World& w = platform::World::current();
    const platform::SpriteId chip = fx::sprite("sp_gate_cristal_ped");
    for (int i = 0; i < n; ++i)
        if (auto* p = w.create_depth<ob_stage_1_ped_chao>(x, y, depth)) p->sprite_index = chip;
}

void sc_cutscene_cristal_colect_quebra(platform::Instance& crystal) {
    platform::World& w = crystal.world();
    const CrystalSquare sq = crystal_square(crystal);
    w.create_depth<ob_effect_circle_especial>(sq.left, sq.top, crystal.depth);
    fx::play(global.sfx_gate_cristal_hit);
    sc_effect_tremor(break_shake, break_shake_frames);
    throw_crystal_debris(sq.centre_x(), sq.centre_y(), crystal.depth - 1, break_debris);
    auto* aura = w.create_depth<ob_effect_cristal_aura>(sq.centre_x(), sq.centre_y(), crystal.depth);
    // Taking the absolute scale first keeps the companion's size while setting its side; with the
    // aura at exactly its x it takes the positive scale.
    if (auto* companion = w.first<ob_riza>(); companion && aura) {
        companion->state = RizaState::absorvendo;
        const double size = std::abs(companion->image_xscale);
        companion->image_xscale = aura->x >= companion->x ? size : -size;
    }
    if (aura) sc_camera_alvo(*aura, 0, 50);
    if (global.cena[0] == 1) {
        const platform::View& v = w.view();
        w.create<ob_save>(v.x + save_at_x, v.y + save_at_y, "MENU_3");
    }
    // Runs for a collect gate's crystal too. The 640 frames put the reward 10 frames after the
    // aura's own timeline ends at 630.
    if (const WaveGateHandOver& h = wave_gate_hand_over(); h.arm_reward) h.arm_reward(w, crystal_reward_delay);
    // Last, because the steps above still read the crystal's depth and world.
    w.destroy(crystal);
}

void register_crystal_break_kinds(platform::KindRegistry& reg) {
    kinds_above().crystal_aura =
        reg.add<ob_effect_cristal_aura, ob_render>("ob_effect_cristal_aura").sprite("sp_effect_cristal_aura").id();
    reg.add<ob_effect_cristal_aura_ped, ob_render>("ob_effect_cristal_aura_ped").sprite("sp_effect_cristal_aura_ped");
    // Registered without a picture, since each afterimage takes over that of its source.
    reg.add<ob_effect_cristal_aura_rastro, ob_render>("ob_effect_cristal_aura_rastro");
    kinds_above().crystal_light = reg.add<ob_effect_riza_luzes_absorcao, ob_render>("ob_effect_riza_luzes_absorcao")
                                      .sprite("sp_efeito_light_particle")
                                      .id();
}

}  // namespace game
