#include "hero/hero_kinds.hpp"

#include "core/ground.hpp"
#include "hero/death.hpp"
#include "hero/hero.hpp"
#include "hero/hit_boxes.hpp"
#include "hero/pit_fall.hpp"

namespace game {

void register_hero_kinds(platform::KindRegistry& reg) {
    reg.add<ob_hero, ob_render>("ob_hero").sprite("sp_hero_parado_arma").collides_with<ob_abismo>();
    reg.add<ob_hero_morte_absmo_control, ob_render>("ob_hero_morte_absmo_control").not_nameable();
    reg.add<ob_hit_mask_hero>("ob_hit_mask_hero").not_nameable();
    reg.add<ob_hit_mask_ini>("ob_hit_mask_ini").not_nameable();
    reg.add<ob_hit_mask_hero_defese>("ob_hit_mask_hero_defese").not_nameable();
    reg.add<ob_effect_hit_freeze>("ob_effect_hit_freeze").not_nameable();
    // Rooms place it where combat is practised.
    reg.add<ob_combat_test_control>("ob_combat_test_control");
    register_death_kinds(reg);
}

}  // namespace game
