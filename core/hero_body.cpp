/*
 * Looks the hero up afresh on each call, testing for a world before asking for the current one.
 */
#include "core/hero_body.hpp"

#include "core/globals.hpp"
#include "platform/runtime/world.hpp"

namespace game {

HeroBody* the_hero() {
    if (!platform::World::has_current() || global.hero == platform::no_kind) return nullptr;
    return dynamic_cast<HeroBody*>(platform::World::current().first(global.hero));
}

}  // namespace game
