/*
 * Registers the region's story kinds under their names, with their parent kinds and, for the orb
 * and the barrier, a sprite.
 */
#include "scenes/region_2_scenes.hpp"

#include "bosses/boss_02_defeat.hpp"
#include "people/captain.hpp"
#include "people/tutorials.hpp"
#include "scenes/scene_kinds.hpp"

namespace game {

void register_region_2_scene_kinds(platform::KindRegistry& reg) {
    // One id goes to two places: the second boss's exit and the captain's trip open the same
    // screen, and the timer set on it decides the destination.
    boss_02_follow_ups().arena_exit_screen = captain_follow_ups().teleport_to_region_2 =
        reg.add<ob_cena_stage2_tela_preta_teleport, ob_render>("ob_cena_stage2_tela_preta_teleport").id();
    reg.add<ob_cena_stage_2_intro, ob_cenas_parent>("ob_cena_stage_2_intro");
    reg.add<ob_cena_stage_2_intro2, ob_cenas_parent>("ob_cena_stage_2_intro2");
    tutorial_follow_ups().wall_jump_scene = reg.add<ob_cena_stage_2_1, ob_cenas_parent>("ob_cena_stage_2_1").id();
    reg.add<ob_cutscene_orb, ob_render>("ob_cutscene_orb").sprite("sp_orb");
    reg.add<ob_stage_2_barreira_boss, ob_render>("ob_stage_2_barreira_boss").sprite("sp_cristal_barreira");
    reg.add<ob_cena_stage_2_2, ob_cenas_parent>("ob_cena_stage_2_2");
}

}  // namespace game
