#include "core/kind_lookup.hpp"

#include <string>

#include "platform/runtime/world.hpp"

namespace game {

platform::KindId kind_named(std::string_view name) {
    if (!platform::World::has_current()) return platform::no_kind;
    return platform::World::current().kinds().find(std::string(name));
}

}  // namespace game
