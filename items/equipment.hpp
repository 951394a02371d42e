#pragma once
// Wearing, taking off and upgrading equipment, and the totals the rest of the game reads. One rule gives what a
// copy adds (equipment_contribution): equipping adds it, taking off removes it, an upgrade replaces it and the
// rebuild sums it, so equipping and then taking off a piece returns every total to what it was.
#include <array>
#include <string_view>

#include "items/equipment_slots.hpp"
#include "items/item_definition.hpp"

namespace game {

// The base attribute of a copy at level lv: atri_cp x rank + 2 x lv, for every main attribute. Every icon, the
// equip, the take-off, the upgrade and the rebuild use this.
double equipment_base_attribute(const ItemDefinition& def, double lv);

// What one copy adds: to each stat (its base attribute on its main attribute, plus its flat modifiers of that
// stat), and to the four totals that only modifiers reach. A modifier counts when above 0; percent kinds and
// unknown kinds count nowhere.
struct EquipmentContribution {
    std::array<double, equipment_stat_count> stats{};
    std::array<double, equipment_special_totals.size()> specials{};
};
EquipmentContribution equipment_contribution(const ItemDefinition& def, double lv);

// Equips the bag copy the player opened (global.item_select at global.item_select_slot), swapping it with the
// worn piece of its kind. Nothing happens when that entry holds no piece of equipment.
void sc_inv_equip_item();
// Takes the worn piece off into the bag. False, with nothing changed, when the bag has no free entry or no
// slot wears the key.
bool sc_inv_unequip_item(platform::KindId key);
// Takes the worn piece off without putting it anywhere (the first half of a swap).
void sc_inv_unequip_renew_item(platform::KindId key);
// An upgraded copy's new level and xp: the icons of that slot number take them, and a worn copy's slot and
// totals follow.
void item_equip_refresh(double slot_number, double lv, double xp);

// The selected definition's modifiers of a kind, for the description window: "hp".."tec" by value, "hp%".."tec%"
// as that percentage of the hero's stat without equipment; 0 for other kinds.
double sc_equip_soma_mod(std::string_view kind);
// The selected definition's modifier values of one of the eight total kinds; 0 for other kinds.
double sc_equip_atri_mod_soma(std::string_view kind);

// The once-per-run rebuild: the slots' values and the eight totals made again from the worn pieces and their
// levels; every item icon removed. Runs only while global.menubag_verificacao is 0, and sets it to 1.
void rebuild_equipment_totals();

}  // namespace game
