#pragma once
// The waves of a battle: a wave gate's waves from the wave table, and the prologue's ambush, whose director adds
// enemies round by round. Both wait on global.cristal_gate_ini, the kills still to come in the wave or round.
#include "core/base_kinds.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_cristal_base;

// Runs the base's wave ini_wave of the current room: the count and the portals, or at the end marker the
// crystal's shield down and the end-of-waves scene. A room without waves, or a wave past the end, does nothing.
void sc_cristal_gate_ini_wave(ob_cristal_base& base);

// batle_id: the scripted battle (1, the prologue's ambush, is the only one; 0 until its creator sets it);
// batle_round: the rounds started.
#define OB_INI_BATLE_FIELDS(F) \
    F(int, batle_id, 0)        \
    F(int, batle_round, 0)
class ob_ini_batle : public ob_render {
public:
    GAME_FIELDS(ob_ini_batle, ob_render, OB_INI_BATLE_FIELDS)
    // Whenever the count is 0 or less, the next round.
    void on_step() override;
};

// Run as the director: its round batle_round. The ambush's last round hands over to the prologue's black
// screen and removes the director.
void sc_ini_batle(ob_ini_batle& self);

void register_wave_battle_kinds(platform::KindRegistry& reg);

}  // namespace game
