#pragma once
// The picture of every catalogue definition: its piece's, the same for all five ranks (the icon draws the rank
// frame around it).
#include <string>

#include "items/item_definition.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// "ob_item_arma_06_icon3" shows "sp_item_arma_06_icon"; "ob_item_missao_02" shows "sp_item_missao_02".
std::string item_picture_name(const std::string& definition_name);

// Gives each registered definition its picture; runs after the catalogue is registered.
void assign_item_pictures(platform::KindRegistry& reg);

}  // namespace game
