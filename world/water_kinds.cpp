/*
 * Gathers the four groups of water kinds behind one call, so whoever registers them need not know
 * how they are split.
 */
#include "world/water_kinds.hpp"

#include "world/water_effects.hpp"
#include "world/water_oxygen.hpp"
#include "world/water_surface.hpp"
#include "world/water_zones.hpp"

namespace game {

void register_water_kinds(platform::KindRegistry& reg) {
    register_water_surface_kinds(reg);
    register_water_zone_kinds(reg);
    register_water_oxygen_kinds(reg);
    register_water_effect_kinds(reg);
}

}  // namespace game
