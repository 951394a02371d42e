#pragma once
// The walking enemy kinds, each registered below ob_inimigo_parent so the family's queries find them.
#include "platform/runtime/kinds.hpp"

namespace game {

void register_ob_ini_00(platform::KindRegistry& reg);
void register_ob_ini_01(platform::KindRegistry& reg);
void register_ob_ini_02(platform::KindRegistry& reg);
void register_ob_ini_03(platform::KindRegistry& reg);
void register_ob_ini_05(platform::KindRegistry& reg);
void register_ob_ini_06(platform::KindRegistry& reg);
void register_ob_ini_07(platform::KindRegistry& reg);

// All of the above.
void register_walking_kinds(platform::KindRegistry& reg);

}  // namespace game
