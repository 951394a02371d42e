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
    platform::FieldBinder binder;
    inst.declare_fields(binder);
    const platform::FieldBinder::Ref* ref = binder.find(name);
    if (!ref) return fallback;
    if (auto* d = std::get_if<double*>(&ref->ptr)) return **d;
    if (auto* i = std::get_if<int*>(&ref->ptr)) return **i;
    if (auto* b = std::get_if<bool*>(&ref->ptr)) return **b ? 1 : 0;
    return fallback;
}

inline std::string text_field(platform::Instance& inst, std::string_view name) {
    platform::FieldBinder binder;
    inst.declare_fields(binder);
    const platform::FieldBinder::Ref* ref = binder.find(name);
    if (!ref) return {};
    if (auto* s = std::get_if<std::string*>(&ref->ptr)) return **s;
    return {};
}

}  // namespace game
