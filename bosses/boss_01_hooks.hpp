#pragma once
// What the first boss starts that its arena's part owns: the defeat scene. The arena fills the slot as it
// registers the scene; while it is unset a beaten boss says so once on the error stream and stays down.
#include "platform/runtime/kinds.hpp"

namespace game {

platform::KindId& boss_01_defeat_scene();

}  // namespace game
