#pragma once
// The one set of by-name helpers: for names read from data (rooms, the save, effect rows, scripts) and for the
// kinds that later work brings. Code that has the kind's class uses it instead (platform::kind<T>(),
// World::exists<T>(), World::create<T>()); the layer check refuses a literal name of a kind with a class.
#include <string>
#include <string_view>

#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// The registered kind of that name in the current world; platform::no_kind when unknown or no world exists.
platform::KindId kind_named(std::string_view name);
// True when an instance of that kind (or one below it) exists; false while the kind is not registered.
bool exists_named(std::string_view name);
// The first instance of that kind; null while the kind is not registered or none exists.
platform::Instance* first_named(std::string_view name);
// A new instance of that kind on the layer, or at the depth; null while the kind is not registered.
platform::Instance* create_named(std::string_view name, double x, double y, const std::string& layer);
platform::Instance* create_named(std::string_view name, double x, double y, double depth);

}  // namespace game
