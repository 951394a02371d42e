#include "hero/hero_fields.hpp"

#include <variant>

namespace game {

std::string field_text(platform::Instance& inst, std::string_view name) {
    platform::FieldBinder binder;
    inst.declare_fields(binder);
    if (const platform::FieldBinder::Ref* ref = binder.find(name))
        if (auto* s = std::get_if<std::string*>(&ref->ptr)) return **s;
    return {};
}

void set_field_text(platform::Instance& inst, std::string_view name, const std::string& value) {
    inst.set_field(name, platform::FieldValue{value});
}

}  // namespace game
