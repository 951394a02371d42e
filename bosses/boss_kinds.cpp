/*
 * Gathers the four boss registration functions behind one call, in fixed order.
 */
#include "bosses/boss_kinds.hpp"

namespace game {

void register_boss_kinds(platform::KindRegistry& reg) {
    register_boss_01_kinds(reg);
    register_boss_01_arena_kinds(reg);
    register_boss_02_kinds(reg);
    register_boss_02_arena_kinds(reg);
}

}  // namespace game
