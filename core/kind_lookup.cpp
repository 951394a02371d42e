/*
 * Resolves kind names in the current world's registry and then queries or creates instances of the
 * kind found. The other helpers start with kind_named and test its answer for no_kind, which also
 * stands for "no world", before they touch World::current().
 */
#include "core/kind_lookup.hpp"

#include "platform/runtime/world.hpp"

namespace game {

platform::KindId kind_named(std::string_view name) {
    if (!platform::World::has_current()) return platform::no_kind;
    return platform::World::current().kinds().find(std::string(name));
}

bool exists_named(std::string_view name) {
    const platform::KindId k = kind_named(name);
    return k != platform::no_kind && platform::World::current().exists(k);
}

platform::Instance* create_named(std::string_view name, double x, double y, const std::string& layer) {
    const platform::KindId k = kind_named(name);
    return k == platform::no_kind ? nullptr : platform::World::current().create(k, x, y, layer);
}

platform::Instance* first_named(std::string_view name) {
    const platform::KindId k = kind_named(name);
    return k == platform::no_kind ? nullptr : platform::World::current().first(k);
}

// The last argument picks the overload: a number is a depth, a string names a layer.
platform::Instance* create_named(std::string_view name, double x, double y, double depth) {
    const platform::KindId k = kind_named(name);
    return k == platform::no_kind ? nullptr : platform::World::current().create_depth(k, x, y, depth);
}

}  // namespace game
