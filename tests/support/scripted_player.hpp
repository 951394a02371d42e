#pragma once
// Holds keys like a player: down when wanted, up when not, one event per change. The recorders of the
// recorded runs drive the hero with it.
#include <array>

#include "platform/input/input.hpp"

namespace test_support {

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(platform::Input& in) : in_(in) {}
    void hold(platform::Key k, bool on) {
        bool& held = held_[static_cast<std::size_t>(k)];
        if (held == on) return;
        held = on;
        platform::InputEvent e;
        e.type = on ? platform::InputEvent::Type::key_down : platform::InputEvent::Type::key_up;
        e.key = k;
        in_.push(e);
    }

private:
    platform::Input& in_;
    std::array<bool, static_cast<std::size_t>(platform::Key::count)> held_{};
};

}  // namespace test_support
