// The kinds of the death, the get-up and the death's rising lights.
#include "hero/death.hpp"
#include "core/kinds_above.hpp"
#include "hero/death_lights.hpp"
#include "platform/runtime/world.hpp"
#include "world/water_oxygen.hpp"

namespace game {

void register_death_kinds(platform::KindRegistry& reg) {
    kinds_above().dying_hero = reg.add<ob_hero_morte, ob_render>("ob_hero_morte").id();
    reg.add<ob_hero_morte_levantando, ob_render>("ob_hero_morte_levantando");
    reg.add<ob_hero_morte_control, ob_render>("ob_hero_morte_control").not_nameable();
    reg.add<ob_hero_morte_transition, ob_render>("ob_hero_morte_transition").not_nameable();
    reg.add<ob_effect_gameover, ob_render>("ob_effect_gameover").not_nameable();
    // The oxygen bar hides while the death body lies in the room.
    water_hero_hooks().dead_body_lies = [] {
        return platform::World::has_current() && platform::World::current().exists<ob_hero_morte>();
    };
}

}  // namespace game
