#pragma once
#include <string_view>

#include "platform/runtime/kinds.hpp"

namespace game {

// The registered kind of that name in the current world; platform::no_kind when unknown or no world exists.
platform::KindId kind_named(std::string_view name);

}  // namespace game
