#pragma once
// The two bosses: their fights, hazards, bars, arenas and the scenes around them.
#include "platform/runtime/kinds.hpp"

namespace game {

void register_boss_kinds(platform::KindRegistry& reg);

// Each part registers its own kinds; register_boss_kinds calls them in this order.
void register_boss_01_kinds(platform::KindRegistry& reg);        // the first boss, its hazards and both bars
void register_boss_01_arena_kinds(platform::KindRegistry& reg);  // its portal, arena, intro and defeat
void register_boss_02_kinds(platform::KindRegistry& reg);        // the second boss and its hazards
void register_boss_02_arena_kinds(platform::KindRegistry& reg);  // its arena, intro, defeat and the chapter's end

}  // namespace game
