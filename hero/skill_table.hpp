#pragma once

namespace game {

// Builds the skill table global.skill[0..8] with the skills' names and descriptions.
void sc_hero_skill_info();

}  // namespace game
