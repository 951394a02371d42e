#include "world/platforms_kinds.hpp"

#include "world/platforms.hpp"
#include "world/platforms_cave_music.hpp"
#include "world/platforms_creatures.hpp"
#include "world/platforms_hazards.hpp"
#include "world/platforms_props.hpp"
#include "world/stage3_boulder.hpp"
#include "world/stage3_wind.hpp"

namespace game {

void register_platforms_and_stage3_kinds(platform::KindRegistry& reg) {
    register_platform_kinds(reg);
    register_hazard_kinds(reg);
    register_prop_kinds(reg);
    register_creature_kinds(reg);
    register_cave_music_kinds(reg);
    register_stage3_wind_kinds(reg);
    register_stage3_boulder_kinds(reg);
}

}  // namespace game
