#pragma once
// Fields of other subsystems' kinds (warps, enemies), reached by the names their kinds declare.
#include <string>
#include <string_view>

#include "platform/runtime/instance.hpp"

namespace game {

// The declared text field of that name, or "" when the kind has none.
std::string field_text(platform::Instance& inst, std::string_view name);
// Sets a declared text field; nothing when the kind has none of that name.
void set_field_text(platform::Instance& inst, std::string_view name, const std::string& value);

}  // namespace game
