#pragma once
// The death's present: a gift the game-over screen could offer. Nothing in the game makes one yet; its class is
// the opener its reward window names, whose closing sends the death timeline on to the camp.
#include "core/base_kinds.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_presente_animacao_morte : public ob_render {};

void register_death_present_kind(platform::KindRegistry& reg);

}  // namespace game
