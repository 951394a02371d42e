#pragma once
// The base of everything the hero talks to or uses by standing still and pressing attack: the hero arms the
// nearest one's timer, and each kind answers it when it fires.
#include "platform/runtime/instance.hpp"

namespace game {

class ob_interativo_parent : public platform::Instance {
public:
    static constexpr int timer_interact = 11;
};

}  // namespace game
