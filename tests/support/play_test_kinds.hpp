#pragma once
// Test kinds for the play controller, the camera and the camp arrival: a hero body with the fields that play
// writes, and stand-ins for kinds that later work registers under their final names.
#include <memory>
#include <string>

#include "core/hero_body.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace play_test {

class TestHero : public game::HeroBody {};

// A kind under its final name, unless the game registers it already (then the real one is used).
template <class T = platform::Instance>
platform::KindId add_stand_in(platform::KindRegistry& reg, const std::string& name,
                              platform::KindId parent = platform::no_kind) {
    if (platform::KindId k = reg.find(name); k != platform::no_kind) return k;
    return reg.add_raw(name, parent, [] { return std::unique_ptr<platform::Instance>(new T()); });
}

}  // namespace play_test
