#pragma once
// The kinds that the options reach or that stand beside the title: the delete and repair overlays, the credits,
// the older options screen, the older sign-in window and the server news.
#include "platform/runtime/kinds.hpp"

namespace game {

void register_options_extras_kinds(platform::KindRegistry& reg);

}  // namespace game
