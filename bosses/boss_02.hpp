#pragma once
// The second boss, who rises from the crystal cave at the second region's end.
#include "bosses/boss_body.hpp"

namespace game {

class ob_bos_02 : public boss_body {};

}  // namespace game
