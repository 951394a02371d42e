#include "enemies/walking_kinds.hpp"

namespace game {

void register_walking_kinds(platform::KindRegistry& reg) {
    register_ob_ini_00(reg);
    register_ob_ini_01(reg);
    register_ob_ini_02(reg);
    register_ob_ini_03(reg);
    register_ob_ini_05(reg);
    register_ob_ini_06(reg);
    register_ob_ini_07(reg);
}

}  // namespace game
