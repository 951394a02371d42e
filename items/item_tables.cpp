#include "items/item_tables.hpp"

namespace game {

// Stubs: see the header.
void item_use_info() {}
void item_mate_info() {}
void item_arma_info() {}
void item_elmo_info() {}
void item_armadura_info() {}
void item_luva_info() {}
void item_ace_info() {}
void item_bota_info() {}
void item_missao_info() {}

}  // namespace game
