#pragma once
#include "platform/runtime/kinds.hpp"

namespace game {

// Registers the toasts, the mission panels and the reward windows with their effects.
void register_reward_window_kinds(platform::KindRegistry& reg);

}  // namespace game
