#pragma once
// The instance a use script runs as, and the item it stands for: the bag icon whose "Usar" was pressed, or the
// quick-use button running the shortcut's script. The script reads both while it runs.
#include "core/globals_types.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// Null outside a script.
platform::Instance* script_caller();
// The running script's item key; no_kind outside a script.
platform::KindId script_item();
// Runs the script as the caller, standing for the item; a null script runs nothing.
void run_script_for(Script script, platform::Instance& caller, platform::KindId item);

}  // namespace game
