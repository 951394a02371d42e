// A stub until the stock lists are drawn: one fixed offer per kind and the first five hunts, so that the
// shops open stocked.
#include "core/globals.hpp"
#include "items/catalogue.hpp"
#include "shops/stock_lists.hpp"

namespace game {

void sc_loja_equip_list() {
    constexpr const char* offers[] = {"ob_item_arma_01_icon", "ob_item_elmo_01_icon", "ob_item_armadura_02_icon",
                                      "ob_item_ace_02_icon", "ob_item_bota_02_icon"};
    for (std::size_t i = 1; i <= 5; ++i) {
        global.loja_equip_oferta[i] = item_key_named(offers[i - 1]);
        global.loja_equip_compra[i] = 0;
    }
    global.craft_missao_complete = 0;
}

void sc_loja_missao_list() {
    constexpr const char* hunts[] = {"ob_item_missao_11", "ob_item_missao_12", "ob_item_missao_13",
                                     "ob_item_missao_14", "ob_item_missao_15"};
    for (std::size_t i = 1; i <= 5; ++i) {
        global.loja_missao[i] = item_key_named(hunts[i - 1]);
        global.loja_missao_compra[i] = 0;
    }
}

}  // namespace game
