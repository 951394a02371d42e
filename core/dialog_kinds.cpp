/*
 * Adds no dialog kinds: the registry passed in stays unchanged.
 */
#include "core/dialog_kinds.hpp"

namespace game {

void register_dialog_kinds(platform::KindRegistry& reg) { (void)reg; }

}  // namespace game
