/*
 * Registers the shared enemy objects in one call; the two training dummies name ob_render as their
 * parent, and the collect gate's kinds are added through their own function.
 */
#include "enemies/enemy_kinds.hpp"

#include "core/base_kinds.hpp"
#include "enemies/arena_barriers.hpp"
#include "enemies/collect_gate.hpp"
#include "enemies/enemy_rewards.hpp"
#include "enemies/training_dummies.hpp"

namespace game {

void register_enemy_kinds(platform::KindRegistry& reg) {
    reg.add<ob_ini_exp_draw>("ob_ini_exp_draw");
    reg.add<ob_boneco_treino, ob_render>("ob_boneco_treino");
    reg.add<ob_boneco_treino_cristal, ob_render>("ob_boneco_treino_cristal");
    reg.add<ob_ini_barreira>("ob_ini_barreira");
    reg.add<ob_cristal_barreira>("ob_cristal_barreira");
    register_collect_gate_kinds(reg);
}

}  // namespace game
