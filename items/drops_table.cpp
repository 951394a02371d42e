/*
 * Builds the table of drop kinds from number ranges and the item data's equipment rows, and
 * composes the names of ranked definitions.
 */
#include "items/drops_table.hpp"

#include <cstdio>

#include "items/item_data.hpp"

namespace game {
namespace {

struct NumberedDrops {
    const char* format;
    int first, last;
};
// Consumables 10 to 14 and materials 48 to 65 and 67 on are never dropped.
constexpr NumberedDrops numbered[] = {
    {"ob_item_use_%02d", 1, 9}, {"ob_item_mate_%02d", 1, 47}, {"ob_item_mate_%02d", 66, 66}};

std::vector<DropKind> make_table() {
    std::vector<DropKind> out;
    for (const NumberedDrops& n : numbered)
        for (int i = n.first; i <= n.last; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, n.format, i);
            // Number 7 of the first range gives kind ob_item_use_07 with piece ob_item_use_07_icon
            // at rank 1.
            out.push_back({name, std::string(name) + "_icon", 1});
        }
    const std::vector<DropKind>& equipment = item_data().equipment_drops;
    out.insert(out.end(), equipment.begin(), equipment.end());
    return out;
}

}  // namespace

const std::vector<DropKind>& drop_kinds() {
    // Copies the equipment rows on the first call, so later changes to item_data() would not show.
    static const std::vector<DropKind> table = make_table();
    return table;
}

std::string piece_definition_name(const std::string& piece, int rank) {
    return rank > 1 ? piece + std::to_string(rank) : piece;
}

}  // namespace game
