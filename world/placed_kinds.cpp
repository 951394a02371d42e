/*
 * Checks a chest's content name as its room starts, ignoring the result because the check itself
 * reports a bad name, and registers the shared parent kinds.
 */
#include "world/placed_kinds.hpp"

#include "core/npc_icon.hpp"
#include "platform/runtime/world.hpp"

namespace game {

void world_chest::on_room_start() {
    const platform::KindRegistry& kinds = world().kinds();
    check_kind_name(kinds, drop_item, "room " + world().room() + ": the drop_item of " + kinds.name(kind()));
}

void register_placed_kinds(platform::KindRegistry& reg) {
    reg.add<ob_inimigo_parent, ob_render>("ob_inimigo_parent");
    reg.add<ob_interativo_parent>("ob_interativo_parent");
    register_npc_icon_parent(reg);
}

}  // namespace game
