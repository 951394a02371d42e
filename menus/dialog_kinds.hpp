#pragma once
#include "platform/runtime/kinds.hpp"

namespace game {

// Registers the kinds of the notice dialog, the quick toast and the info-window base.
void register_dialog_kinds(platform::KindRegistry& reg);

}  // namespace game
