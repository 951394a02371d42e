#pragma once
// Test kinds for the play controller, the camera and the camp arrival: a hero body with the fields that play
// writes, and stand-ins for kinds that later work registers under their final names.
#include <memory>
#include <stdexcept>
#include <string>

#include "core/hero_body.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace play_test {

class TestHero : public game::HeroBody {};

// A kind still to come under its final name. A name the game registers is refused: the test must drive the real
// kind, and a stand-in that quietly became the real one would test neither.
template <class T = platform::Instance>
platform::KindId add_stand_in(platform::KindRegistry& reg, const std::string& name,
                              platform::KindId parent = platform::no_kind) {
    if (reg.find(name) != platform::no_kind)
        throw std::logic_error("stand-in " + name + " shadows a kind the game registers: use the real one");
    return reg.add_raw(name, parent, [] { return std::unique_ptr<platform::Instance>(new T()); });
}

}  // namespace play_test
