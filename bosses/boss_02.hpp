#pragma once
// The second boss, who rises from the crystal cave at the second region's end.
#include "core/enemy_base.hpp"

namespace game {

class ob_bos_02 : public ob_inimigo_parent {};

}  // namespace game
