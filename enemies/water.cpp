#include "enemies/water.hpp"

#include "core/kind_lookup.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

platform::KindId water_kind() { return kind_named("o_water"); }

}  // namespace

bool water_exists() { return exists_named("o_water"); }

bool hero_in_deep_water() {
    const platform::KindId water = water_kind();
    if (water == platform::no_kind) return false;
    platform::Instance* body = platform::World::current().first(water);
    return body && body->number_field("no_fundo") == 1;
}

bool in_water(const platform::Instance& self) {
    const platform::KindId water = water_kind();
    return water != platform::no_kind && self.world().place_meeting(self, self.x, self.y, water) != nullptr;
}

}  // namespace game
