#include "items/drops_table.hpp"

#include <cstdio>

namespace game {
namespace {

struct NumberedDrops {
    const char* format;
    int first, last;
};
// Consumables 10 to 14 and materials 48 to 65 and 67 on are never dropped.
constexpr NumberedDrops numbered[] = {
    {"ob_item_use_%02d", 1, 9}, {"ob_item_mate_%02d", 1, 47}, {"ob_item_mate_%02d", 66, 66}};

// Equipment drops: a fixed rank, or 0 for a roll. ob_item_ace_02 carries accessory 06.
const DropKind equipment[] = {
    {"ob_item_arma_06", "ob_item_arma_06_icon", 0},         {"ob_item_arma_06r5", "ob_item_arma_06_icon", 5},
    {"ob_item_arma_07", "ob_item_arma_07_icon", 0},         {"ob_item_arma_07r2", "ob_item_arma_07_icon", 2},
    {"ob_item_arma_07r3", "ob_item_arma_07_icon", 3},       {"ob_item_elmo_04", "ob_item_elmo_04_icon", 0},
    {"ob_item_elmo_06", "ob_item_elmo_06_icon", 0},         {"ob_item_elmo_06r2", "ob_item_elmo_06_icon", 2},
    {"ob_item_elmo_06r3", "ob_item_elmo_06_icon", 3},       {"ob_item_armadura_01", "ob_item_armadura_01_icon", 0},
    {"ob_item_armadura_01r3", "ob_item_armadura_01_icon", 3}, {"ob_item_armadura_06", "ob_item_armadura_06_icon", 0},
    {"ob_item_armadura_06r2", "ob_item_armadura_06_icon", 2}, {"ob_item_armadura_06r5", "ob_item_armadura_06_icon", 5},
    {"ob_item_luva_01", "ob_item_luva_01_icon", 0},         {"ob_item_luva_09", "ob_item_luva_09_icon", 0},
    {"ob_item_luva_09r2", "ob_item_luva_09_icon", 2},       {"ob_item_luva_09r3", "ob_item_luva_09_icon", 3},
    {"ob_item_ace_01", "ob_item_ace_01_icon", 0},           {"ob_item_ace_02", "ob_item_ace_06_icon", 0},
    {"ob_item_ace_03r3", "ob_item_ace_03_icon", 3},         {"ob_item_bota_01", "ob_item_bota_01_icon", 0},
    {"ob_item_bota_06", "ob_item_bota_06_icon", 0},         {"ob_item_bota_06r2", "ob_item_bota_06_icon", 2},
    {"ob_item_bota_06r3", "ob_item_bota_06_icon", 3},       {"ob_item_bota_09r5", "ob_item_bota_09_icon", 5},
};

std::vector<DropKind> make_table() {
    std::vector<DropKind> out;
    for (const NumberedDrops& n : numbered)
        for (int i = n.first; i <= n.last; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, n.format, i);
            out.push_back({name, std::string(name) + "_icon", 1});
        }
    out.insert(out.end(), std::begin(equipment), std::end(equipment));
    return out;
}

}  // namespace

const std::vector<DropKind>& drop_kinds() {
    static const std::vector<DropKind> table = make_table();
    return table;
}

std::string piece_definition_name(const std::string& piece, int rank) {
    return rank > 1 ? piece + std::to_string(rank) : piece;
}

}  // namespace game
