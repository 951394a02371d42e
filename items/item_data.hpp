#pragma once
// The item tables as data/items/ holds them, read once at start: the rows the catalogue is built from, the
// name and description tables, the mission table and the equipment drops. Names of kinds, attributes and scripts are checked against
// fixed tables while reading, so that a misspelt one stops the start with its file and row.
#include <array>
#include <string>
#include <vector>

#include "core/globals_types.hpp"
#include "items/craft_order_table.hpp"
#include "items/drops_table.hpp"
#include "items/item_definition.hpp"

namespace game {

// What a consumable's and a material's row share: name, table index, rank and the three prices.
struct PricedRow {
    std::string name;
    int item_id = 0, rank = 1;
    double compra = 0, compra_vidio = 0, price = 0;
};

struct ConsumableRow : PricedRow {
    Script sc_use = sc_null;
    int atalho_block = 0;
};

using MaterialRow = PricedRow;

struct RecipeRow {
    std::string first, second, result;
    double first_quant = 0, second_quant = 0, result_quant = 0;
};

// One equipment piece: the five ranks are made from it.
struct EquipmentRow {
    std::string kind;  // "arma" .. "bota"
    int number = 0;
    double cp = 0, lv_minimo = 0;
    std::string atri_tipo;
    double atri_cp = 0;
    std::array<bool, 6> ad_coin_rank{};  // indexed by rank 1..5
    std::array<ItemModifier, 4> mods{};  // those of rank 5
    // A rank whose modifiers depart from "the first rank - 1 of rank 5's": its whole list.
    struct RankMods {
        int rank = 0;
        std::vector<ItemModifier> mods;
    };
    std::vector<RankMods> rank_mods;
};

// A kind's name and description tables, counted from 1 (entry 0 is unused); a blank entry is " ".
struct NameTable {
    std::string kind;
    std::vector<std::string> name, desc;
};

struct MissionRow {
    int entry = 0;
    std::string name = " ", desc = " ", tipo;
    std::string objetivo, hunt_item;  // hunts only
    double hunt_max = 0;
    std::string counted;               // the enemy kind whose kills count (checked against the enemy table)
    double xp = 0, cristal = 0, gold = 0;  // what a claim pays
};

// A mission or order definition and the entry of the mission table it reads.
struct MissionDefinitionRow {
    std::string name;
    int entry = 0;
};

struct ItemData {
    std::vector<ConsumableRow> consumables;
    std::vector<MaterialRow> materials;
    std::vector<RecipeRow> recipes;
    std::vector<EquipmentRow> equipment;
    std::vector<NameTable> names;
    std::vector<std::pair<std::string, std::string>> kind_words;  // kind, word
    std::array<std::string, 6> rank_words{};                    // indexed by rank 1..5
    std::vector<MissionRow> missions;                           // entries 1..16 in order
    std::vector<MissionDefinitionRow> mission_definitions;
    std::vector<DropKind> equipment_drops;  // the equipment pieces that drop, in registration order
    CraftOrderTable craft_orders;
};

// Reads every item table from data_dir/items; false, with "<file>: <table> row N: <why>" in error, on the
// first fault, and then the tables are left empty.
bool load_item_data(const std::string& data_dir, std::string& error);
// The tables loaded, or else read on first use from the built-in data folder.
const ItemData& item_data();
// Reads the tables from one folder without keeping them (for checks of broken data).
bool read_item_data(const std::string& data_dir, ItemData& out, std::string& error);

// The equipment kinds in catalogue order, and whether a text is one of them.
inline constexpr std::array<const char*, 6> equipment_kinds{"arma", "elmo", "armadura", "luva", "ace", "bota"};
bool is_equipment_kind(std::string_view type);
// The rank-1 definition's name of a piece: "ob_item_arma_06_icon".
std::string first_rank_name(const EquipmentRow& piece);

}  // namespace game
