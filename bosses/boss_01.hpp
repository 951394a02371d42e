#pragma once
// The first boss, the beast that leaps out of the portal in the first region's last room.
#include "core/enemy_base.hpp"

namespace game {

class ob_bos_01 : public ob_inimigo_parent {};

}  // namespace game
