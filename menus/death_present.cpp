/*
 * Registers the present's kind, then ties that class to the death_present follow-up used by the
 * reward windows.
 */
#include "menus/death_present.hpp"

#include "menus/reward_followups.hpp"
#include "platform/runtime/world.hpp"

namespace game {

void register_death_present_kind(platform::KindRegistry& reg) {
    reg.add<ob_presente_animacao_morte, ob_render>("ob_presente_animacao_morte");
    set_reward_followup<ob_presente_animacao_morte>(RewardFollowup::death_present);
}

}  // namespace game
