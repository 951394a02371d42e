#include "hero/skill_table.hpp"

namespace game {

// A stub: see the header.
void sc_hero_skill_info() {}

}  // namespace game
