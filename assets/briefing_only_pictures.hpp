#pragma once
// The pictures a destination's load brings only for the scenes before the second region's briefing: the steps
// that exist only before it (the camp's people, the first enemy and the first boss for the arrival scenes).
#include <string>
#include <vector>

#include "assets/staged_load_table.hpp"

namespace game {

// Sprite names, in the order the load binds them; none that a load after the briefing binds too.
std::vector<std::string> sprites_loaded_only_before_briefing(Destination d);
// Puts those sprites back on the placeholder, for once their scenes are over nothing shows them again.
void release_pictures_loaded_only_before_briefing(Destination d);

}  // namespace game
