/*
 * Makes item icons that ride on an owner, and marks icons for removal. The creators all go through
 * make_icon, which fills the fields they share; each then adds what sets its icon apart: a slot,
 * the worn flag or a storage entry. When make_icon gives nullptr, that passes on to the caller, so
 * each creator tests the pointer before writing to it.
 */
#include "items/icon_creators.hpp"

#include "items/bag_icons.hpp"
#include "items/catalogue.hpp"
#include "items/equipment.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

ob_item_icon_parent* make_icon(double x, double y, platform::KindId key, double quant, double lv, double xp,
                               const platform::Instance& owner) {
    const ItemDefinition* def = item_definition(key);
    if (!def || !platform::World::has_current()) return nullptr;
    platform::Instance* made =
        platform::World::current().create_depth(key, owner.x + x, owner.y + y, owner.depth - 1);
    auto* icon = dynamic_cast<ob_item_icon_parent*>(made);
    if (!icon) return nullptr;
    icon->posx = x;
    icon->posy = y;
    icon->alvo = owner.id();
    icon->quant_draw = quant;
    icon->lv = lv;
    icon->xp = xp;
    icon->item_armazem = 0;
    // Worked out from this copy's own level, not the definition's default: atri_cp 10 at rank 3
    // and level 4 gives 10 x 3 + 2 x 4 = 38.
    icon->atri_base = equipment_base_attribute(*def, lv);
    return icon;
}

}  // namespace

ob_item_icon_parent* item_create_icon(double x, double y, platform::KindId key, double quant, double lv, double xp,
                                      const platform::Instance& owner, double slot) {
    ob_item_icon_parent* icon = make_icon(x, y, key, quant, lv, xp, owner);
    if (icon) icon->slot = slot;
    return icon;
}

ob_item_icon_parent* item_create_equip_icon(double x, double y, platform::KindId key, double quant, double lv,
                                            double xp, const platform::Instance& owner, double slot) {
    ob_item_icon_parent* icon = item_create_icon(x, y, key, quant, lv, xp, owner, slot);
    if (icon) icon->equipado = 1;
    return icon;
}

ob_item_icon_parent* item_create_icon_armazem(double x, double y, platform::KindId key, double quant, double lv,
                                              double xp, const platform::Instance& owner, double entry) {
    ob_item_icon_parent* icon = make_icon(x, y, key, quant, lv, xp, owner);
    if (!icon) return nullptr;
    // Replaces the 0 that make_icon wrote; the bag slot is not set for a stored copy.
    icon->item_armazem = 1;
    icon->armazem_slot = entry;
    return icon;
}

void item_destroy_icon(platform::KindId key) {
    // Only a flag is set, so no icon disappears while the loop is still visiting them.
    for_each_item_icon(key, [](ob_item_icon_parent& icon) { icon.icon_destroy = 1; });
}

}  // namespace game
