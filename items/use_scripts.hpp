#pragma once
// The consumables' use scripts. A script named by outside data (the save's shortcut) resolves only through this
// fixed table: the thirteen use scripts and sc_null; any other name is sc_null.
#include <string_view>

#include "core/globals_types.hpp"

namespace game {

Script use_script_named(std::string_view name);
// The name the save stores for a script of the table; "sc_null" for any other.
std::string_view use_script_name(Script script);

}  // namespace game
