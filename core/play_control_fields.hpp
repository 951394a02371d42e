#pragma once
// Reading a declared field of another kind's instance by name: the play screen reads a few fields of kinds
// that other areas own (a collect gate's counts, an item definition's attributes) without knowing their
// classes. A field that the kind does not declare reads as the fallback.
#include <string>
#include <string_view>
#include <variant>

#include "platform/runtime/instance.hpp"

namespace game {

inline double number_field(platform::Instance& inst, std::string_view name, double fallback = 0) {
    return inst.number_field(name, fallback);
}

inline std::string text_field(platform::Instance& inst, std::string_view name) { return inst.text_field(name); }

}  // namespace game
