#include "shops/shop_stand_ins.hpp"

#include "core/globals.hpp"
#include "menus/menu_layers.hpp"
#include "platform/runtime/world.hpp"
#include "shops/board_shop.hpp"
#include "shops/potion_shop.hpp"
#include "shops/smith_shop.hpp"

namespace game {
namespace {

constexpr const char* shop_layer = "MENU";

// Registration goes by type, so the shop is a template argument: that gives three distinct
// default-constructible classes sharing one behaviour.
template <CampShop Shop>
class stand_in_of : public camp_shop_stand_in {
public:
    stand_in_of() : camp_shop_stand_in(Shop) {}
};

}  // namespace

void camp_shop_stand_in::on_alarm(int n) {
    // The layer is tested when the alarm fires, so a menu opened meanwhile keeps the shop shut.
    if (n == timer_interact && global.menu_layer == menu_layer::play) open_camp_shop(shop_);
}

void open_camp_shop(CampShop shop) {
    platform::World& w = platform::World::current();
    // Asking for the common parent covers all three shops, so two can't be open together.
    if (w.exists<ob_menu_loja_parent>()) return;
    const platform::View& v = w.view();
    switch (shop) {
        case CampShop::smith: w.create<ob_menu_loja_equip_control>(v.x, v.y, shop_layer); break;
        case CampShop::potions: w.create<ob_menu_loja_dadu>(v.x, v.y, shop_layer); break;
        case CampShop::board: w.create<ob_menu_loja_missoes>(v.x, v.y, shop_layer); break;
    }
}

void register_shop_stand_ins(platform::KindRegistry& reg) {
    reg.add<stand_in_of<CampShop::smith>, ob_interativo_parent>("ob_smith_stand_in").sprite("sp_npc_01");
    reg.add<stand_in_of<CampShop::potions>, ob_interativo_parent>("ob_potion_seller_stand_in").sprite("sp_npc_00");
    reg.add<stand_in_of<CampShop::board>, ob_interativo_parent>("ob_captain_stand_in").sprite("sp_npc_03_parado");
}

}  // namespace game
