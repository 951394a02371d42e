#pragma once

namespace game {

// A stub until the skills come: it is to build the skill table global.skill[0..8] (routines, base damage) and
// the skills' names and descriptions. For now it fills nothing, and every entry keeps its empty start-up value.
void sc_hero_skill_info();

}  // namespace game
