/*
 * Registers three base kinds under their names and has an ob_null destroy itself as it is created.
 */
#include "core/base_kinds.hpp"

#include "platform/runtime/world.hpp"

namespace game {

void ob_null::on_create() { world().destroy(*this); }

void register_base_kinds(platform::KindRegistry& reg) {
    reg.add<ob_null>("ob_null");
    reg.add<ob_render>("ob_render");
    reg.add<ob_short_lived>("ob_short_lived").not_nameable();
}

}  // namespace game
