/*
 * Reads the craft order JSON into ItemData in three passes: the orders, the product families, then
 * checks over the finished tables. Names are resolved against the materials, equipment and mission
 * tables of the same ItemData, so those must be filled first. A bad row is reported by throwing
 * RowFault from its row function, while the closing checks write the error text themselves.
 */
#include "items/craft_order_table.hpp"

#include <set>

#include "core/data_table.hpp"
#include "items/item_data.hpp"

namespace game {
namespace {

using data::Json;
using data::RowFault;

constexpr std::pair<std::string_view, CraftProducts> product_kinds[] = {
    {"metal", CraftProducts::metal}, {"cloth", CraftProducts::cloth}, {"bag_capacity", CraftProducts::bag_capacity}};
// Pointers to members let one name select the list both when a product row is read and in the
// closing check. Bag capacity has no entry because it has no families.
constexpr std::pair<std::string_view, CraftProductList CraftOrderTable::*> product_lists[] = {
    {"metal", &CraftOrderTable::metal}, {"cloth", &CraftOrderTable::cloth}};

// Adds an upper bound to data::whole: a rank of 6 with highest 5 gives "rank is above 5".
int whole_in(const Json& row, const char* key, int lowest, int highest) {
    const int v = data::whole(row, key, lowest);
    if (v > highest) throw RowFault{std::string(key) + " is above " + std::to_string(highest)};
    return v;
}

// Checks the name against the materials table while reading, so a misspelt material fails here and
// not when an order is crafted.
CraftMaterial material(const ItemData& d, const Json& row, const char* key, const char* needed) {
    CraftMaterial m{data::text(row, key), static_cast<double>(data::whole(row, needed, 1))};
    for (const MaterialRow& r : d.materials)
        if (r.name == m.name) return m;
    throw RowFault{std::string(key) + " '" + m.name + "' is not a material"};
}

// An order is a collect mission: its definition reads an entry of kind "coleta".
bool collect_definition(const ItemData& d, const std::string& name) {
    // Entries count from 1, so entry 1 reads missions[0]. The index is not checked here: entry
    // must already lie within missions.
    for (const MissionDefinitionRow& def : d.mission_definitions)
        if (def.name == name) return d.missions[static_cast<std::size_t>(def.entry - 1)].tipo == "coleta";
    return false;
}

// The pointer goes into d.equipment and holds only while that vector is unchanged.
const EquipmentRow* equipment_piece(const ItemData& d, const std::string& piece) {
    for (const EquipmentRow& e : d.equipment)
        if (first_rank_name(e) == piece) return &e;
    return nullptr;
}

bool read_orders(const Json& file, const std::string& path, ItemData& out, std::string& error) {
    // Kept outside the row function so that it remembers names across rows and a second row for
    // the same order is refused.
    std::set<std::string> seen;
    return data::read_rows(file, "orders", path, error, [&](const Json& row) {
        data::only_keys(row, {"name", "rank", "fee", "material_1", "needed_1", "material_2", "needed_2", "products",
                              "pool"});
        CraftOrderRow r;
        r.name = data::text(row, "name");
        if (!seen.insert(r.name).second) throw RowFault{r.name + " has a row already"};
        if (!collect_definition(out, r.name)) throw RowFault{r.name + " is no craft order's definition"};
        r.rank = whole_in(row, "rank", 1, 5);
        r.fee = data::whole(row, "fee", 0);
        r.materials = {material(out, row, "material_1", "needed_1"), material(out, row, "material_2", "needed_2")};
        // Two different materials are required, so each of the two counts concerns its own
        // material.
        if (r.materials[0].name == r.materials[1].name) throw RowFault{"both materials are " + r.materials[0].name};
        r.products = data::named(product_kinds, data::text(row, "products"), "products");
        r.in_pool = data::flag(row, "pool");
        // The bag holds 20 entries and its save no more: nothing may offer a bag position.
        if (r.in_pool && r.products == CraftProducts::bag_capacity)
            throw RowFault{"an order of bag capacity is in the pool"};
        // Added only after the row's checks have passed. Rows stored before a later fault stay in
        // out, so a caller must not use the table after false.
        out.craft_orders.orders.push_back(std::move(r));
    });
}

bool read_products(const Json& file, const std::string& path, ItemData& out, std::string& error) {
    // The key is list and piece together: a piece may stand in both metal and cloth, but not twice
    // in one list, even with one row in part 1 and the other in part 2.
    std::set<std::pair<std::string, std::string>> seen;
    return data::read_rows(file, "products", path, error, [&](const Json& row) {
        data::only_keys(row, {"list", "part", "piece"});
        const std::string list = data::text(row, "list");
        CraftProductList& into = out.craft_orders.*data::named(product_lists, list, "list");
        std::vector<CraftFamily>& part = whole_in(row, "part", 1, 2) == 1 ? into.part_1 : into.part_2;
        const std::string piece = data::text(row, "piece");
        const EquipmentRow* e = equipment_piece(out, piece);
        if (!e) throw RowFault{"piece '" + piece + "' is not an equipment piece"};
        if (!seen.insert({list, piece}).second) throw RowFault{piece + " is in the " + list + " list already"};
        // The kind comes from the equipment table, so the file need not repeat it and the two
        // cannot disagree.
        part.push_back({piece, e->kind});
    });
}

}  // namespace

// Orders go first, and a failure there skips the products and leaves its own error in place.
bool read_craft_orders(const Json& file, const std::string& path, ItemData& out, std::string& error) {
    if (!read_orders(file, path, out, error) || !read_products(file, path, out, error)) return false;
    // The reverse of the check in read_orders: there each row must have a collect definition, here
    // each collect definition must have a row.
    for (const MissionDefinitionRow& def : out.mission_definitions) {
        if (!collect_definition(out, def.name)) continue;
        bool has_row = false;
        for (const CraftOrderRow& r : out.craft_orders.orders) has_row = has_row || r.name == def.name;
        if (!has_row) {
            error = path + ": orders has no row for the craft order " + def.name;
            return false;
        }
    }
    // Only part 1 is required, as it is open from the start; an empty part 2 is accepted.
    for (const auto& [name, list] : product_lists)
        if ((out.craft_orders.*list).part_1.empty()) {
            error = path + ": products has no first part of the " + std::string(name) + " list";
            return false;
        }
    return true;
}

}  // namespace game
