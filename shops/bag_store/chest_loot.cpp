/*
 * Holds the fixed contents of the two chests and rolls what one opening gives. A Chest value picks
 * a row, and the row gives price, crystals, materials and the rank for each band. The roll draws a
 * material, then a band, then one piece from the list built for that band. That list grows with
 * story progress, read from global.cena.
 */
#include "shops/bag_store/chest_loot.hpp"

#include <array>
#include <string_view>

#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "items/catalogue.hpp"
#include "shops/bag_store/store_stock.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

struct ChestRow {
    double price, crystals, material_quant;
    std::array<std::string_view, 5> materials;  // an empty name is no entry
    std::array<int, 3> ranks;                   // by band 1 to 3
};
// The legendary chest holds four materials: the rank-3 will fragment is not among them.
constexpr std::array<ChestRow, 2> chests{{
    {2000, 500, 5,
     {"ob_item_mate_40_icon", "ob_item_mate_41_icon", "ob_item_mate_42_icon", "ob_item_mate_43_icon",
      "ob_item_mate_68_icon"},
     {2, 3, 4}},
    {5000, 2000, 10, {"ob_item_mate_44_icon", "ob_item_mate_45_icon", "ob_item_mate_46_icon", "ob_item_mate_69_icon", ""},
     {3, 4, 5}},
}};

// The kind is used twice: to build the item's name and as the type handed out with the piece.
struct EquipmentFamilies {
    std::string_view kind;
    std::vector<int> always, after_briefing;
};
// Weapon family 01 stands twice, as it always has in the chests.
const std::array<EquipmentFamilies, 6> families{{
    {"arma", {1, 1, 2, 3, 4, 5, 6}, {7, 8, 9, 10}},
    {"elmo", {1, 2, 3, 4, 5}, {6, 7, 8, 9}},
    {"armadura", {1, 2, 3, 4, 5}, {6, 7, 8, 9}},
    {"luva", {1, 2, 3, 4, 5, 6, 7, 8}, {9, 10, 11, 12}},
    {"ace", {1, 2, 3, 4, 5, 6, 7, 8}, {}},
    {"bota", {1, 2, 3, 4, 5}, {6, 7, 8, 9}},
}};

constexpr double band_3_percent = 5, band_2_percent = 30;

// The enum value is the index, so the rows must stay in the order of Chest: special 0, legendary
// 1.
const ChestRow& row(Chest c) { return chests[static_cast<std::size_t>(c)]; }

// The random bound is inclusive, hence the minus one: 5 entries ask for 0 to 4. The count must be
// at least 1.
std::size_t pick(std::size_t count) {
    return static_cast<std::size_t>(
        platform::World::current().random().integer(static_cast<std::int64_t>(count) - 1));
}

}  // namespace

double chest_crystals(Chest chest) { return row(chest).crystals; }
double chest_material_quant(Chest chest) { return row(chest).material_quant; }
double chest_price(Chest chest) { return row(chest).price; }

std::vector<platform::KindId> chest_materials(Chest chest) {
    std::vector<platform::KindId> out;
    // Skipping the empty name keeps it out of the draw, so the legendary chest's materials have a
    // chance of one in four each.
    for (std::string_view m : row(chest).materials)
        if (!m.empty()) out.push_back(item_key_named(m));
    return out;
}

int chest_equipment_rank(Chest chest, int rank_list) {
    // A band outside 1 to 3 counts as band 1, which keeps the index in range: band 7 of the
    // legendary chest gives rank 3.
    const int band = rank_list >= 1 && rank_list <= 3 ? rank_list : 1;
    return row(chest).ranks[static_cast<std::size_t>(band - 1)];
}

std::vector<ChestPiece> chest_equipment_list(Chest chest, int rank_list) {
    const int rank = chest_equipment_rank(chest, rank_list);
    std::vector<ChestPiece> out;
    for (const EquipmentFamilies& f : families) {
        // A copy, since the later families are appended to it and the table is constant. The full
        // list has 38 entries before the briefing and 58 after, so weapon family 01 goes from 2 in
        // 38 to 2 in 58.
        std::vector<int> list = f.always;
        if (global.cena[2] == 1) list.insert(list.end(), f.after_briefing.begin(), f.after_briefing.end());
        for (int family : list)
            out.push_back({item_key_named(equipment_piece_name(f.kind, family, rank)), std::string(f.kind)});
    }
    return out;
}

ChestLoot roll_chest_loot(Chest chest) {
    ChestLoot loot;
    loot.crystals = chest_crystals(chest);
    const std::vector<platform::KindId> materials = chest_materials(chest);
    loot.material = materials[pick(materials.size())];
    loot.material_quant = chest_material_quant(chest);
    // Band 2 is tried only when band 3 fails, so its 30 percent applies to the remaining 95: 28.5
    // percent overall, leaving 66.5 for band 1.
    loot.rank_list = chance(band_3_percent) ? 3 : chance(band_2_percent) ? 2 : 1;
    const std::vector<ChestPiece> pieces = chest_equipment_list(chest, loot.rank_list);
    const ChestPiece& p = pieces[pick(pieces.size())];
    loot.equipment = p.key;
    loot.equipment_type = p.type;
    loot.equipment_rank = chest_equipment_rank(chest, loot.rank_list);
    return loot;
}

}  // namespace game
