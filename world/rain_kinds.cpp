/*
 * Gathers the three weather registrations in one call; it adds no kind of its own.
 */
#include "world/rain_kinds.hpp"

#include "world/rain_director.hpp"
#include "world/rain_pollen.hpp"
#include "world/rain_wind.hpp"

namespace game {

void register_rain_kinds(platform::KindRegistry& reg) {
    register_rain_director_kinds(reg);
    register_rain_pollen_kinds(reg);
    register_rain_wind_kinds(reg);
}

}  // namespace game
