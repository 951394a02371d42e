#pragma once
// The rules shared by every equipment definition: one piece's row gives its five ranks.
#include <array>

#include "items/item_data.hpp"
#include "items/item_definition.hpp"

namespace game {

// The definitions of ranks 1 to 5 of a piece, named ob_item_<kind>_<NN>_icon, then ..._icon2 to ..._icon5;
// keys and use scripts are left to the catalogue.
std::array<ItemDefinition, 5> equipment_definitions(const EquipmentRow& piece);

}  // namespace game
