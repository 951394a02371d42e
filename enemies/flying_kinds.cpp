/*
 * Enters the hive, its bees, the bat, the plant and both fish in the kind registry, together with
 * their trail, spit and effects. The enemies go through add_enemy_kind; the things they throw or
 * leave go through plain reg.add and are given no collision partner here.
 */
#include "enemies/flying_kinds.hpp"

#include "enemies/afterimage.hpp"
#include "enemies/bat.hpp"
#include "enemies/bee.hpp"
#include "enemies/electric_fish.hpp"
#include "enemies/electric_orb.hpp"
#include "enemies/enemy_kinds.hpp"
#include "enemies/hive.hpp"
#include "enemies/piranha.hpp"
#include "enemies/plant_spit.hpp"
#include "enemies/poison_plant.hpp"
#include "enemies/pollen_mote.hpp"

namespace game {

void register_flying_kinds(platform::KindRegistry& reg) {
    add_enemy_kind<ob_comeia>(reg, "ob_comeia");
    add_enemy_kind<ob_ini_04>(reg, "ob_ini_04");
    add_enemy_kind<ob_ini_08>(reg, "ob_ini_08");
    // A wasp is a bee in all but its numbers, so the hive counts it among its bees.
    reg.add<ob_ini_10, ob_ini_08>("ob_ini_10").collides_with<ob_inimigo_parent>();
    add_enemy_kind<ob_ini_09>(reg, "ob_ini_09");
    add_enemy_kind<ob_ini_11>(reg, "ob_ini_11");
    add_enemy_kind<ob_ini_12>(reg, "ob_ini_12");
    reg.add<ob_ini_04_rastro>("ob_ini_04_rastro");
    reg.add<ob_ini_09_cuspe>("ob_ini_09_cuspe");
    // As with the wasp, the second type is the parent kind, so a search for ob_ini_09_cuspe takes
    // in this one too.
    reg.add<ob_ini_09_cuspe2, ob_ini_09_cuspe>("ob_ini_09_cuspe2");
    reg.add<ob_ini_12_esfera>("ob_ini_12_esfera");
    reg.add<ob_ini_12_effect_atk>("ob_ini_12_effect_atk");
    reg.add<ob_ini_12_effect_shock>("ob_ini_12_effect_shock");
    reg.add<ob_ini_02_polem>("ob_ini_02_polem");
}

}  // namespace game
