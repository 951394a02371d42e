/*
 * Registers the people's kinds, the base first because the captain's names it as parent.
 */
#include "people/people_kinds.hpp"

namespace game {

void register_people_kinds(platform::KindRegistry& reg) {
    register_npc_base_kinds(reg);
    register_tutorial_kinds(reg);
    register_camp_people_kinds(reg);
    register_captain_kinds(reg);
}

}  // namespace game
