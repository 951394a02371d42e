#include "world/world_kinds.hpp"

#include "core/ground.hpp"
#include "world/breakable_props.hpp"
#include "world/breakable_thorns.hpp"
#include "world/breakable_walls.hpp"
#include "world/chests.hpp"
#include "world/chests_finds.hpp"
#include "world/placed_kinds.hpp"
#include "world/portal.hpp"
#include "world/platforms_kinds.hpp"
#include "world/rain_kinds.hpp"
#include "world/warps.hpp"
#include "world/water_kinds.hpp"

namespace game {

void register_world_kinds(platform::KindRegistry& reg) {
    // Ground, platforms, passage blocks, pits and exits never move by themselves, so the world keeps them in
    // its index of solid things. Their shapes are the rectangles the rooms place them as.
    reg.add<ob_chao>("ob_chao").static_body().sprite("sp_chao");
    reg.add<ob_chao_medio, ob_chao>("ob_chao_medio").sprite("sp_mask_chao");
    reg.add<ob_mask_chao_quebra, ob_chao>("ob_mask_chao_quebra").sprite("sp_mask_chao");
    reg.add<ob_abismo>("ob_abismo").static_body().sprite("sp_mask_chao");
    reg.add<ob_warp>("ob_warp").static_body().sprite("sp_mask_chao");
    reg.add<ob_warp_y>("ob_warp_y").static_body().sprite("sp_mask_chao");
    reg.add<ob_warp_load>("ob_warp_load").static_body().sprite("sp_mask_chao");
    register_placed_kinds(reg);
    register_portal_kinds(reg);
    register_platforms_and_stage3_kinds(reg);
    register_breakable_prop_kinds(reg);
    register_rain_kinds(reg);
    register_water_kinds(reg);
    register_breakable_wall_kinds(reg);
    register_thorn_kinds(reg);
    register_chest_kinds(reg);
    register_find_kinds(reg);
    // The enemies come with the placed kinds; the hero feels the pit from his own side.
    platform::KindRegistry::Builder(reg, platform::kind<ob_abismo>()).collides_with<ob_inimigo_parent>();
}

}  // namespace game
