/*
 * Answers questions about the room's water by looking up o_water instances at each call, so
 * nothing is remembered between calls.
 */
#include "enemies/water.hpp"

#include "platform/runtime/world.hpp"
#include "world/water_surface.hpp"

namespace game {

bool water_exists() { return platform::World::current().exists<o_water>(); }

bool hero_in_deep_water() {
    // With several bodies, only the first one's no_fundo counts.
    const o_water* body = platform::World::current().first<o_water>();
    return body && body->no_fundo == 1;
}

bool in_water(const platform::Instance& self) {
    return self.world().place_meeting(self, self.x, self.y, platform::kind<o_water>()) != nullptr;
}

}  // namespace game
