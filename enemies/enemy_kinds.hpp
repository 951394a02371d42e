#pragma once
// The enemies' kinds: the dummies, the experience label, the arena barriers, and the helper every enemy kind
// registers through.
#include <string>

#include "core/enemy_base.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// An enemy kind below ob_inimigo_parent, pushed apart from the other members it touches.
template <class T>
void add_enemy_kind(platform::KindRegistry& reg, const std::string& name) {
    reg.add<T, ob_inimigo_parent>(name).template collides_with<ob_inimigo_parent>();
}

// The shared ones: the training dummies, the experience label and the arena barriers. app/game calls it after the world's kinds.
void register_enemy_kinds(platform::KindRegistry& reg);

}  // namespace game
