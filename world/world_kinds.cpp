#include "world/world_kinds.hpp"

#include "world/ground.hpp"

namespace game {

void register_world_kinds(platform::KindRegistry& reg) {
    // Never moves by itself, so the world keeps it in its index of solid things.
    reg.add<ob_chao>("ob_chao").static_body().sprite("sp_chao");
}

}  // namespace game
