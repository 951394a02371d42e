#include "hero/skill_table.hpp"

namespace game {

void sc_hero_skill_info() {}

}  // namespace game
