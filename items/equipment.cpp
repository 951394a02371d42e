/*
 * Moves pieces between the bag and the worn slots and keeps the global totals in step with what
 * those pieces add. The slot and stat tables hold pointers to members of Globals, so the same
 * routines serve every slot. wear and take_off are the paired basic steps, and the equip functions
 * put the bag's bookkeeping around them. A level change replaces one slot's share, while the
 * rebuild computes all totals anew from the worn keys and levels.
 */
#include "items/equipment.hpp"

#include <cstddef>
#include <functional>

#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/hero_stats.hpp"
#include "core/rounding.hpp"
#include "items/bag.hpp"
#include "items/bag_icons.hpp"
#include "items/bag_windows.hpp"
#include "items/catalogue.hpp"
#include "platform/runtime/world.hpp"

namespace game {

using platform::KindId;

namespace {

int stat_index(std::string_view kind) {
    for (std::size_t i = 0; i < equipment_stat_count; ++i)
        if (equipment_stat_kinds[i] == kind) return static_cast<int>(i);
    // Callers test for zero or more: an unknown kind is no error and simply adds nothing.
    return -1;
}

int special_index(std::string_view kind) {
    for (std::size_t i = 0; i < equipment_special_totals.size(); ++i)
        if (equipment_special_totals[i].kind == kind) return static_cast<int>(i);
    return -1;
}

// The slot that wears the key, in the order of the slot table.
const EquipmentSlot* slot_wearing(KindId key) {
    // Empty slots hold the empty key, so without this test an empty key would match the first of
    // them.
    if (is_empty_item_key(key)) return nullptr;
    for (const EquipmentSlot& slot : equipment_slots)
        if (global.*slot.key == key) return &slot;
    return nullptr;
}

// Adds the contribution to the totals (sign +1) or takes it off (-1).
void apply_to_totals(const EquipmentContribution& c, double sign) {
    // Adding and taking off share this code, so a contribution taken off with the same values
    // cancels what it added.
    for (std::size_t s = 0; s < equipment_stat_count; ++s) global.*equipment_stat_totals[s] += sign * c.stats[s];
    for (std::size_t s = 0; s < equipment_special_totals.size(); ++s)
        global.*equipment_special_totals[s].total += sign * c.specials[s];
}

void set_slot_stats(const EquipmentSlot& slot, const EquipmentContribution& c) {
    for (std::size_t s = 0; s < equipment_stat_count; ++s) global.*slot.stats[s] = c.stats[s];
}

void clear_slot(const EquipmentSlot& slot) {
    global.*slot.key = empty_item_key();
    set_slot_stats(slot, {});
    global.*slot.lv = 0;
    global.*slot.xp = 0;
}

// What the worn piece of the slot adds at the slot's level; nothing for a key without a definition.
EquipmentContribution worn_contribution(const EquipmentSlot& slot) {
    // Reckoned from the key and level now in the slot, so call it before either is changed.
    const ItemDefinition* def = item_definition(global.*slot.key);
    return def ? equipment_contribution(*def, global.*slot.lv) : EquipmentContribution{};
}

void wear(const EquipmentSlot& slot, KindId key, const ItemDefinition& def, double lv, double xp) {
    const EquipmentContribution c = equipment_contribution(def, lv);
    // Adds without taking anything off: a piece already in the slot must have gone through
    // take_off before.
    apply_to_totals(c, +1);
    set_slot_stats(slot, c);
    global.*slot.key = key;
    global.*slot.lv = lv;
    global.*slot.xp = xp;
}

void take_off(const EquipmentSlot& slot) {
    // Must precede clear_slot, which wipes the key and level that the contribution is reckoned
    // from.
    apply_to_totals(worn_contribution(slot), -1);
    clear_slot(slot);
}

// The selected definition's modifiers of one kind, each counted as amount(value).
double selected_modifier_sum(std::string_view kind, const std::function<double(double)>& amount) {
    const ItemDefinition* def = item_definition(global.item_select);
    if (!def) return 0;
    double sum = 0;
    // Several modifiers of one kind all count, and amount is applied to each one before summing.
    for (const ItemModifier& m : def->mods)
        if (m.kind == kind) sum += amount(m.value);
    return sum;
}

double by_value(double value) { return value; }

struct PercentBase {
    std::string_view kind;
    double DerivedStats::*stat;  // the hero's stat without equipment, rounded
};
const PercentBase percent_bases[] = {
    {"hp%", &DerivedStats::hp_max},
    {"atk%", &DerivedStats::attack},
    {"def%", &DerivedStats::defence},
    {"tec%", &DerivedStats::technique},
};

}  // namespace

// With atri_cp 10, rank 3 and level 5 this gives 10 * 3 + 2 * 5 = 40.
double equipment_base_attribute(const ItemDefinition& def, double lv) { return def.atri_cp * def.rank + 2 * lv; }

EquipmentContribution equipment_contribution(const ItemDefinition& def, double lv) {
    EquipmentContribution c;
    if (int main = stat_index(def.atri_tipo); main >= 0)
        c.stats[static_cast<std::size_t>(main)] += equipment_base_attribute(def, lv);
    for (const ItemModifier& m : def.mods) {
        // Zero and negative modifiers are left out, so a modifier can never lower a stat.
        if (!(m.value > 0)) continue;
        // Adds to the main attribute when the kinds agree: a main value of 40 and a modifier of 5
        // give 45.
        if (int s = stat_index(m.kind); s >= 0) c.stats[static_cast<std::size_t>(s)] += m.value;
        if (int s = special_index(m.kind); s >= 0) c.specials[static_cast<std::size_t>(s)] += m.value;
    }
    return c;
}

void sc_inv_equip_item() {
    const KindId key = global.item_select;
    BagSlot* entry = bag_opened_entry(key);
    const ItemDefinition* def = item_definition(key);
    const EquipmentSlot* slot = def ? equipment_slot_for_type(def->type) : nullptr;
    // Leaves before anything has changed when the bag entry, the definition or a slot for its type
    // is lacking.
    if (!entry || !slot) return;
    // Copied now, because in a swap the entry is about to be overwritten with the worn piece's
    // data.
    const double lv = entry->lv, xp = entry->xp;
    // Remembered here because after wear the slot is occupied in both cases.
    const bool swap = !is_empty_item_key(global.*slot->key);
    if (swap) {
        // The worn copy takes the opened entry's place, with its own level and xp.
        sc_inv_charge_item(key, global.*slot->key, 1, global.*slot->lv, global.*slot->xp);
        // Only after the bag has received the worn copy, since this clears the key, level and xp
        // passed above.
        take_off(*slot);
    }
    wear(*slot, key, *def, lv, xp);
    if (swap) {
        sc_inv_organiza_item();
        request_inventory_refresh(InventoryRequest::close_description);
    } else {
        // The slot was empty, so nothing took the opened entry's place and the copy now worn must
        // still leave the bag.
        sc_inv_sell_item(key, 1);
    }
}

bool sc_inv_unequip_item(KindId key) {
    const EquipmentSlot* slot = slot_wearing(key);
    // The bag must take the piece back, or it would be lost.
    if (!slot || double(global.item_slot) >= double(bag_capacity())) return false;
    // Saved before take_off sets both to zero, so the piece returns to the bag with its progress.
    const double lv = global.*slot->lv, xp = global.*slot->xp;
    take_off(*slot);
    // The rebuild rounds the totals but not the contributions: a sum of 10.4 is stored as 10, and
    // taking off 10.4 leaves -0.4, which becomes 0 here.
    for (double Globals::*total : equipment_stat_totals)
        if (global.*total < 0) global.*total = 0;
    sc_inv_add_item(key, 1, lv, xp);
    sc_inv_organiza_item();
    return true;
}

// Takes the piece off without putting it in the bag, so the caller must account for it.
void sc_inv_unequip_renew_item(KindId key) {
    if (const EquipmentSlot* slot = slot_wearing(key)) take_off(*slot);
}

void item_equip_refresh(double slot_number, double lv, double xp) {
    if (const EquipmentSlot* slot = equipment_slot_numbered(slot_number);
        slot && !is_empty_item_key(global.*slot->key)) {
        // Read before the new level is written, since both contributions come from the slot's
        // current level. Going from level 5 to 6 raises the main stat's total by 2.
        const EquipmentContribution old = worn_contribution(*slot);
        global.*slot->lv = lv;
        global.*slot->xp = xp;
        const EquipmentContribution now = worn_contribution(*slot);
        apply_to_totals(old, -1);
        apply_to_totals(now, +1);
        set_slot_stats(*slot, now);
    }
    // Icons of this slot number are updated even when no piece is worn there.
    for_each_item_icon([&](ob_item_icon_parent& icon) {
        if (icon.slot != slot_number) return;
        icon.lv = lv;
        icon.xp = xp;
        icon.atri_base = equipment_base_attribute(icon.def(), lv);
    });
}

double sc_equip_soma_mod(std::string_view kind) {
    if (stat_index(kind) >= 0) return selected_modifier_sum(kind, by_value);
    for (const PercentBase& p : percent_bases) {
        if (p.kind != kind) continue;
        // The percentage is taken from the rounded stat without equipment, so worn pieces do not
        // enlarge it.
        const double base = round_nearest(attribute_parts(hero_attributes()).*p.stat);
        return selected_modifier_sum(kind, [&](double v) { return por(base, v); });
    }
    return 0;
}

// Unlike sc_equip_soma_mod, this also counts the special kinds, and it takes each value as it
// stands.
double sc_equip_atri_mod_soma(std::string_view kind) {
    return stat_index(kind) >= 0 || special_index(kind) >= 0 ? selected_modifier_sum(kind, by_value) : 0;
}

void rebuild_equipment_totals() {
    // Does nothing unless the flag is 0. It is set to 1 at the end, so a further rebuild needs it
    // cleared first.
    if (global.menubag_verificacao != 0) return;
    // The specials are summed straight into the globals and must start from zero; the stats gather
    // in sums instead.
    for (const EquipmentSpecialTotal& s : equipment_special_totals) global.*s.total = 0;
    std::array<double, equipment_stat_count> sums{};
    for (const EquipmentSlot& slot : equipment_slots) {
        const EquipmentContribution c = worn_contribution(slot);
        set_slot_stats(slot, c);
        for (std::size_t s = 0; s < equipment_stat_count; ++s) sums[s] += c.stats[s];
        for (std::size_t s = 0; s < equipment_special_totals.size(); ++s)
            global.*equipment_special_totals[s].total += c.specials[s];
    }
    // Rounded once after all slots: two shares of 10.4 give 20.8 and so 21, where rounding each
    // one would give 20.
    for (std::size_t s = 0; s < equipment_stat_count; ++s) global.*equipment_stat_totals[s] = round_nearest(sums[s]);
    // Every item icon is destroyed here, so a pointer to one must not be used after the rebuild.
    for_each_item_icon([](ob_item_icon_parent& icon) { platform::World::current().destroy(icon); });
    global.menubag_verificacao = 1;
}

}  // namespace game
