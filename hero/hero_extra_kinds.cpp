/*
 * Hands one registry to each subsystem's own registration function in turn, so a kind added inside
 * one of them needs no change here.
 */
#include "hero/hero_extra_kinds.hpp"

#include "hero/companion.hpp"
#include "hero/damage_numbers.hpp"
#include "hero/special_effects.hpp"
#include "hero/status_effects.hpp"
#include "hero/touch_controls.hpp"

namespace game {

void register_hero_extra_kinds(platform::KindRegistry& reg) {
    register_damage_number_kinds(reg);
    register_status_effect_kinds(reg);
    register_special_effect_kinds(reg);
    register_touch_control_kinds(reg);
    register_companion_kinds(reg);
}

}  // namespace game
