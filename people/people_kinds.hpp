#pragma once
// The people of the camps and the road: the talking base, the camp's people, the captain and the tutorials.
#include "platform/runtime/kinds.hpp"

namespace game {

void register_people_kinds(platform::KindRegistry& reg);

// Each part registers its own kinds; register_people_kinds calls them in this order (parents first).
void register_npc_base_kinds(platform::KindRegistry& reg);
void register_tutorial_kinds(platform::KindRegistry& reg);
void register_camp_people_kinds(platform::KindRegistry& reg);
void register_captain_kinds(platform::KindRegistry& reg);

}  // namespace game
