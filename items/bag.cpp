/*
 * Keeps the bag and the mission bag as tables counted from 1, each with a separate count of filled
 * entries (global.item_slot and global.item_missao_slot) that must move with every fill and every
 * emptying. Adding grows or fills an entry and has the icons count again. Removing and selling
 * share one routine that takes the quantity, and compaction and icon removal follow only when the
 * entry empties. Compaction destroys the icons on show, closes the holes and leaves the windows
 * requests to rebuild.
 */
#include "items/bag.hpp"

#include <algorithm>
#include <vector>

#include "core/base_kinds.hpp"
#include "core/globals.hpp"
#include "items/bag_icons.hpp"
#include "items/bag_windows.hpp"
#include "items/catalogue.hpp"
#include "items/equipment_slots.hpp"
#include "platform/runtime/world.hpp"

namespace game {

using platform::KindId;

platform::KindId empty_item_key() { return platform::kind<ob_null>(); }

bool is_empty_item_key(KindId key) { return key == platform::no_kind || key == empty_item_key(); }

bool item_stacks(KindId key) {
    const ItemDefinition* def = item_definition(key);
    return def && (def->type == "mate" || def->type == "use");
}

std::size_t bag_capacity() {
    // The clamp comes before the cast, since a negative double has no valid unsigned value: -3
    // gives 0 and the scans do nothing, 25 gives 20.
    return static_cast<std::size_t>(std::clamp(global.item_slot_max, 0.0, double(bag_table_size)));
}

bool raise_bag_capacity() {
    if (global.item_slot_max >= double(bag_table_size)) return false;
    global.item_slot_max += 1;
    return true;
}

namespace {

BagSlot& entry(std::size_t i) { return global.item[i]; }

void empty_entry(BagSlot& e) { e = {empty_item_key(), 0, 1, 0, e.slot}; }

BagSlot* first_entry_of(KindId key) {
    for (std::size_t i = 1; i <= bag_capacity(); ++i)
        if (entry(i).item == key) return &entry(i);
    return nullptr;
}

void destroy_icon_now(ob_item_icon_parent& icon) { platform::World::current().destroy(icon); }
void mark_icon_for_removal(ob_item_icon_parent& icon) { icon.icon_destroy = 1; }

// What every removal does after its entry: the bag windows let go of the key's icons.
void forget_icons_of(KindId key) {
    if (inventory_window_open(InventoryWindow::storage))
        for_each_item_icon(key, [](ob_item_icon_parent& icon) {
            if (icon.item_armazem == 0) destroy_icon_now(icon);
        });
    if (inventory_window_open(InventoryWindow::bag_tab)) for_each_item_icon(key, mark_icon_for_removal);
}

// Takes quant out of the entry; true when the entry emptied.
bool take_from(BagSlot& e, double quant) {
    // With 3 held, taking 2 leaves 1 and the entry stays; taking 3 leaves 0 and it empties. An
    // entry holding 1 or less empties whatever quantity is asked.
    if (e.quant > 1) {
        e.quant -= quant;
        if (e.quant >= 1) return false;
    }
    empty_entry(e);
    global.item_slot -= 1;
    return true;
}

}  // namespace

BagSlot* bag_opened_entry(KindId key) {
    const double n = global.item_select_slot;
    if (!(n >= 1 && n <= double(bag_capacity()))) return nullptr;
    BagSlot& e = entry(static_cast<std::size_t>(n));
    return e.item == key && !is_empty_item_key(key) ? &e : nullptr;
}

bool sc_inv_add_item(KindId key, double quant, double lv, double xp) {
    if (!item_definition(key)) return false;
    const bool stacks = item_stacks(key);
    // One pass looks for both cases. Compaction puts the holes last, so in a compacted bag the
    // scan meets an existing stack before an empty entry.
    for (std::size_t i = 1; i <= bag_capacity(); ++i) {
        BagSlot& e = entry(i);
        if (stacks && e.item == key) {
            e.quant += quant;
            sc_inv_renew_mate_item();
            return true;
        }
        if (is_empty_item_key(e.item)) {
            e = {key, quant, lv, xp, double(i)};
            global.item_slot += 1;
            sc_inv_renew_mate_item();
            return true;
        }
    }
    return false;
}

void sc_inv_remove_item(KindId key, double quant) {
    BagSlot* e = first_entry_of(key);
    // take_from runs last in the test, so nothing is taken for a missing or empty key, and a stack
    // that keeps 1 or more ends here with no window touched.
    if (!e || is_empty_item_key(key) || !take_from(*e, quant)) return;
    if (!inventory_window_open(InventoryWindow::item_lvup_effect)) sc_inv_organiza_item();
    if (inventory_window_open(InventoryWindow::bag_menu)) request_inventory_refresh(InventoryRequest::close_description);
    // Compaction looks up icons by the keys still held, so those of the key that left need this
    // step.
    forget_icons_of(key);
}

void sc_inv_sell_item(KindId key, double quant) {
    BagSlot* e = bag_opened_entry(key);
    if (!e || !take_from(*e, quant)) return;
    sc_inv_organiza_item();
    request_inventory_refresh(InventoryRequest::close_description);
    forget_icons_of(key);
}

void sc_inv_charge_item(KindId key, KindId new_key, double quant, double lv, double xp) {
    // The entry stays filled, so global.item_slot is not touched; the slot number is carried over.
    if (BagSlot* e = bag_opened_entry(key)) *e = {new_key, quant, lv, xp, e->slot};
}

bool sc_inv_drop_check(KindId key) {
    // With 10 of 10 entries filled, a material already held still fits, while a piece of equipment
    // does not.
    if (double(global.item_slot) < double(bag_capacity())) return true;
    return item_stacks(key) && first_entry_of(key) != nullptr;
}

bool sc_inv_item_add_check(KindId key) { return sc_inv_drop_check(key); }

double sc_inv_item_quant_check(KindId key) {
    double quant = 0;
    // A later entry overwrites an earlier one and nothing is summed: 4 and then 7 give 7.
    for (std::size_t i = 1; i <= bag_capacity(); ++i)
        if (entry(i).item == key && !is_empty_item_key(key)) quant = entry(i).quant;
    return quant;
}

void sc_inv_organiza_item() {
    if (inventory_window_open(InventoryWindow::bag_tab) || inventory_window_open(InventoryWindow::storage)) {
        // Icons are looked up by the keys in the table, so they must go before the entries are
        // emptied below.
        for (std::size_t i = 1; i <= bag_capacity(); ++i)
            if (!is_empty_item_key(entry(i).item)) for_each_item_icon(entry(i).item, destroy_icon_now);
        for (const EquipmentSlot& slot : equipment_slots)
            if (!is_empty_item_key(global.*slot.key))
                for_each_item_icon(global.*slot.key, [](ob_item_icon_parent& icon) {
                    if (icon.equipado == 0) destroy_icon_now(icon);
                });
    }
    std::vector<BagSlot> held;
    for (std::size_t i = 1; i <= bag_capacity(); ++i) {
        if (!is_empty_item_key(entry(i).item)) held.push_back(entry(i));
        empty_entry(entry(i));
    }
    for (std::size_t i = 0; i < held.size(); ++i) {
        BagSlot& e = entry(i + 1);
        // Only the contents move; the destination keeps its slot number. A, empty, B becomes A, B,
        // empty, with B now in slot 2.
        e = {held[i].item, held[i].quant, held[i].lv, held[i].xp, e.slot};
    }
    request_inventory_refresh(InventoryRequest::rebuild_bag_tab);
    request_inventory_refresh(InventoryRequest::rebuild_storage_bag_side);
    request_inventory_refresh(InventoryRequest::rebuild_storage_side);
}

void sc_inv_renew_mate_item() {
    const bool smith = inventory_window_open(InventoryWindow::smith_shop);
    const bool bag_tab = inventory_window_open(InventoryWindow::bag_tab);
    if (!smith && !bag_tab) return;
    for_each_item_icon([&](ob_item_icon_parent& icon) {
        if (smith && icon.def().type == "missao") icon.set_timer(8, 1);
        if (bag_tab && icon.def().combinar) icon.set_timer(10, 1);
    });
}

void sc_inv_add_missao(KindId key) {
    // With all 20 entries filled the loop runs out, and neither the table nor the count changes.
    for (std::size_t i = 1; i <= mission_bag_size; ++i)
        if (is_empty_item_key(global.item_missao[i])) {
            global.item_missao[i] = key;
            global.item_missao_slot += 1;
            return;
        }
}

bool sc_inv_missao_check(KindId key) {
    if (is_empty_item_key(key)) return false;
    for (std::size_t i = 1; i <= mission_bag_size; ++i)
        if (global.item_missao[i] == key) return true;
    return false;
}

void sc_inv_remove_missao(KindId key) {
    // This check guards the decrement below, so a key that is not held cannot lower the count.
    if (!sc_inv_missao_check(key)) return;
    for (std::size_t i = 1; i <= mission_bag_size; ++i)
        if (global.item_missao[i] == key) {
            global.item_missao[i] = empty_item_key();
            break;
        }
    global.item_missao_slot -= 1;
    if (inventory_window_open(InventoryWindow::bag_menu)) request_inventory_refresh(InventoryRequest::close_description);
    std::vector<KindId> held;
    for (std::size_t i = 1; i <= mission_bag_size; ++i) {
        if (!is_empty_item_key(global.item_missao[i])) {
            held.push_back(global.item_missao[i]);
            for_each_item_icon(global.item_missao[i], destroy_icon_now);
        }
        global.item_missao[i] = empty_item_key();
    }
    for (std::size_t i = 0; i < held.size(); ++i) global.item_missao[i + 1] = held[i];
    request_inventory_refresh(InventoryRequest::close_description);
    request_inventory_refresh(InventoryRequest::rebuild_bag_tab);
    // The loop above destroyed icons by the keys still held, so those of the removed key are
    // marked here.
    for_each_item_icon(key, mark_icon_for_removal);
}

}  // namespace game
