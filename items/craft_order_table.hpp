#pragma once
// The smith's craft orders as data/items/craft_orders.json gives them: each order's rank, fee, two materials
// and product list, and the families of the metal and cloth lists. Read with the other item tables.
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

struct ItemData;

// What an order makes: a piece from one of the two lists, or one bag position more (the bag order).
enum class CraftProducts { metal, cloth, bag_capacity };

struct CraftMaterial {
    std::string name;  // a material's definition
    double needed = 0;
};

struct CraftOrderRow {
    std::string name;  // the order's definition
    int rank = 1;
    double fee = 0;
    std::array<CraftMaterial, 2> materials{};
    CraftProducts products = CraftProducts::metal;
    bool in_pool = false;  // the smith draws her five orders from the pool
};

// One family of a product list: its rank-1 definition and its kind ("arma" .. "bota").
struct CraftFamily {
    std::string piece, kind;
};

// part_1 is open from the start; part_2 opens with the second region's briefing.
struct CraftProductList {
    std::vector<CraftFamily> part_1, part_2;
};

struct CraftOrderTable {
    std::vector<CraftOrderRow> orders;
    CraftProductList metal, cloth;
};

// Reads the orders into out.craft_orders; the materials, equipment and mission tables are read before. False,
// with "<file>: <table> row N: <why>" in error, on the first fault.
bool read_craft_orders(const nlohmann::json& file, const std::string& path, ItemData& out, std::string& error);

}  // namespace game
