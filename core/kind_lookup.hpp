#pragma once
// Kinds by name, for the kinds that later work brings: code that has the kind's class uses it instead
// (platform::kind<T>(), World::exists<T>(), World::create<T>()).
#include <string>
#include <string_view>

#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// The registered kind of that name in the current world; platform::no_kind when unknown or no world exists.
platform::KindId kind_named(std::string_view name);
// True when an instance of that kind (or one below it) exists; false while the kind is not registered.
bool exists_named(std::string_view name);
// A new instance of that kind on the layer; null while the kind is not registered.
platform::Instance* create_named(std::string_view name, double x, double y, const std::string& layer);

}  // namespace game
