#pragma once
// The drop kinds: which item each one carries, or which equipment piece it rolls the rank of.
#include <string>
#include <vector>

namespace game {

struct DropKind {
    std::string kind;   // the drop object's name
    std::string piece;  // the rank-1 definition of the item: "ob_item_use_01_icon", "ob_item_arma_06_icon"
    int rank = 1;       // the rank added; 0 rolls the piece's rank at creation
};

// Every drop kind, in registration order: the numbered consumables and materials, then the equipment drops of
// data/items/drops.json. Made once, on first use.
const std::vector<DropKind>& drop_kinds();

// The definition of a piece at a rank: the rank-1 definition itself, "..._icon3" for rank 3.
std::string piece_definition_name(const std::string& piece, int rank);

}  // namespace game
