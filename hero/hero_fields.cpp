/*
 * Passes text reads and writes by name straight to the instance, wrapping written text as a
 * FieldValue.
 */
#include "hero/hero_fields.hpp"

#include <variant>

namespace game {

std::string field_text(platform::Instance& inst, std::string_view name) { return inst.text_field(name); }

void set_field_text(platform::Instance& inst, std::string_view name, const std::string& value) {
    inst.set_field(name, platform::FieldValue{value});
}

}  // namespace game
