/*
 * Adds the reward windows and their two effects to the kind registry, after letting the toasts and
 * the mission panels register themselves.
 */
#include "menus/reward_window_kinds.hpp"

#include "menus/collect_toast.hpp"
#include "menus/gain_toasts.hpp"
#include "menus/mission_hud.hpp"
#include "menus/reward_window.hpp"

namespace game {

void register_reward_window_kinds(platform::KindRegistry& reg) {
    register_collect_toast_kind(reg);
    register_gain_toast_kinds(reg);
    register_mission_hud_kind(reg);
    // The shared parent is added ahead of the two windows that name it as their parent, and it is
    // itself a render kind.
    reg.add<ob_janela_recompensa_parent, ob_render>("ob_janela_recompensa_parent").not_nameable();
    reg.add<ob_janela_recompensa, ob_janela_recompensa_parent>("ob_janela_recompensa").not_nameable();
    reg.add<ob_janela_recompensa_missao, ob_janela_recompensa_parent>("ob_janela_recompensa_missao").not_nameable();
    reg.add<ob_effect_item_recompensa, ob_render>("ob_effect_item_recompensa").not_nameable();
    reg.add<ob_missao_complete_title, ob_render>("ob_missao_complete_title").not_nameable();
}

}  // namespace game
