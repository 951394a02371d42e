#pragma once

namespace game {

// Each fills the name and description tables of one item kind (global.item_<kind>_name and _desc, counted from
// 1, a blank entry holding " ") with their source texts; the last fills the mission table and sets every hunt's
// kill counter to 0. The start-up pass calls them once, in this order.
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
