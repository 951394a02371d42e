/*
 * Registers the hero, his hit boxes and their helpers with the kind registry, then connects the
 * world's hazards to him. The ids of the hero and of his attack box are stored in kinds_above(),
 * and hazard_hooks() receives functions that pass blows, poison, run speeds and heal flashes on to
 * the hero's own routines. The hooks do nothing here; they act when a hazard calls them later, by
 * which time the kinds they use are registered.
 */
#include "hero/hero_kinds.hpp"

#include "core/ground.hpp"
#include "core/kinds_above.hpp"
#include "hero/death.hpp"
#include "hero/hero.hpp"
#include "hero/hit_boxes.hpp"
#include "hero/pit_fall.hpp"
#include "hero/status_effects.hpp"
#include "world/platforms_hazard_hooks.hpp"

namespace game {

void register_hero_kinds(platform::KindRegistry& reg) {
    kinds_above().living_hero =
        reg.add<ob_hero, ob_render>("ob_hero").sprite("sp_hero_parado_arma").collides_with<ob_abismo>().id();
    reg.add<ob_hero_morte_absmo_control, ob_render>("ob_hero_morte_absmo_control").not_nameable();
    kinds_above().hero_attack_box = reg.add<ob_hit_mask_hero>("ob_hit_mask_hero").not_nameable().id();
    reg.add<ob_hit_mask_ini>("ob_hit_mask_ini").not_nameable();
    reg.add<ob_hit_mask_hero_defese>("ob_hit_mask_hero_defese").not_nameable();
    reg.add<ob_effect_hit_freeze>("ob_effect_hit_freeze").not_nameable();
    // Rooms place it where combat is practised.
    reg.add<ob_combat_test_control>("ob_combat_test_control");
    register_death_kinds(reg);
    // The world's hazards strike and poison the hero through his own rules.
    hazard_hooks().blow = [](const HazardBlow& b) {
        sc_ini_hit_mask_create(b.x, b.y, platform::kind<ob_hit_mask_ini>(), b.shape, b.xscale, b.yscale, b.hurt_state,
                               b.dano_time, b.push_x, b.push_y, b.efreeze, b.damage);
    };
    hazard_hooks().poison = &sc_envenenar;
    // The cast is the filter: a body that is not the hero gives null and keeps its speeds.
    hazard_hooks().run_speeds = [](platform::Instance& body, double vel_run, double dash_vel) {
        if (auto* hero = dynamic_cast<ob_hero*>(&body)) {
            hero->vel_run = vel_run;
            hero->dash_vel = dash_vel;
        }
    };
    hazard_hooks().silent_heal_flash = [](double x, double y, double depth) {
        start_item_use(UseFlash::heal, x, y, depth, silent_amount);
    };
}

}  // namespace game
