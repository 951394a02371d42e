#pragma once

namespace game {

// Stubs until the items come. Each is to fill the name and description tables of one item kind with their
// Portuguese source texts, and the last also the hunt-mission table; for now they fill nothing, and the tables
// keep their empty start-up values. The start-up pass calls them once, in this order.
void item_use_info();
void item_mate_info();
void item_arma_info();
void item_elmo_info();
void item_armadura_info();
void item_luva_info();
void item_ace_info();
void item_bota_info();
void item_missao_info();

}  // namespace game
