// The smith's stock step and the pools it draws the craft orders and the materials from.
#include <cstdio>
#include <string_view>
#include <vector>

#include "core/globals.hpp"
#include "items/bag.hpp"
#include "items/catalogue.hpp"
#include "items/craft_order.hpp"
#include "menus/menu_layers.hpp"
#include "menus/reward_followups.hpp"
#include "platform/runtime/world.hpp"
#include "shops/shop_window_step.hpp"
#include "shops/smith_shop.hpp"
#include "shops/stock_lists.hpp"

namespace game {
namespace {

// One entry of the material pool: a fixed material, or one fragment of three ranks with equal odds.
struct MaterialEntry {
    std::string_view ranks[3];
    int count;
};
constexpr MaterialEntry material_pool[] = {
    {{"ob_item_mate_25_icon"}, 1}, {{"ob_item_mate_23_icon"}, 1}, {{"ob_item_mate_22_icon"}, 1},
    {{"ob_item_mate_24_icon"}, 1}, {{"ob_item_mate_21_icon"}, 1}, {{"ob_item_mate_13_icon"}, 1},
    {{"ob_item_mate_12_icon"}, 1}, {{"ob_item_mate_66_icon"}, 1},
    {{"ob_item_mate_36_icon", "ob_item_mate_40_icon", "ob_item_mate_44_icon"}, 3},  // hp
    {{"ob_item_mate_37_icon", "ob_item_mate_41_icon", "ob_item_mate_45_icon"}, 3},  // attack
    {{"ob_item_mate_38_icon", "ob_item_mate_42_icon", "ob_item_mate_46_icon"}, 3},  // defence
    {{"ob_item_mate_39_icon", "ob_item_mate_43_icon", "ob_item_mate_47_icon"}, 3},  // technique
};

// A pool name the catalogue lacks is said once and leaves its place empty.
platform::KindId pool_key(std::string_view name) {
    const platform::KindId k = item_key_named(name);
    if (!item_definition(k))
        std::fprintf(stderr, "smith's stock: \"%.*s\" is no item; its place stays empty\n",
                     static_cast<int>(name.size()), name.data());
    return k;
}

template <class Array>
bool has_gap(const Array& keys) {
    for (std::size_t i = 1; i <= 5; ++i)
        if (!item_definition(keys[i])) return true;
    return false;
}

ob_menu_loja_equip_control* smith() { return platform::World::current().first<ob_menu_loja_equip_control>(); }

}  // namespace

bool smith_stock_has_gap() {
    return has_gap(global.loja_equip_oferta) || has_gap(global.loja_equip_missao) || has_gap(global.loja_equip_mate);
}

void ob_menu_loja_equip_ofertas::on_create() {
    image_speed = stock_step_picture_speed;
    clock_.start(decide, decide_after);
}

void ob_menu_loja_equip_ofertas::on_draw() { draw_stock_step(*this); }

// An older save can hold an unstocked shop with fewer than five crafts: a shop with an empty place restocks
// too, rather than wait for offers that nothing would draw; once restocked it opens with what it has.
void ob_menu_loja_equip_ofertas::on_step() {
    switch (clock_.tick()) {
        case decide:
            if (global.craft_missao_complete >= crafts_per_restock || (smith_stock_has_gap() && restocked == 0))
                restock();
            else
                clock_.start(check, 1);
            break;
        case orders: draw_orders(); break;
        case materials: draw_materials(); break;
        case check: hand_over(); break;
        default: break;
    }
}

void ob_menu_loja_equip_ofertas::restock() {
    restocked = 1;
    show_npc_talk_marker(NpcIcon::rovor);
    sc_loja_equip_list();
    clock_.start(orders, 2);
}

void ob_menu_loja_equip_ofertas::draw_orders() {
    std::vector<platform::KindId> pool = craft_order_pool();
    shuffle_uniform(pool);
    for (std::size_t i = 1; i <= 5; ++i) {
        global.loja_equip_missao[i] = i <= pool.size() ? pool[i - 1] : empty_item_key();
        global.loja_equip_missao_compra[i] = 0;
    }
    clock_.start(materials, 1);
}

void ob_menu_loja_equip_ofertas::draw_materials() {
    std::vector<std::string_view> pool;
    for (const MaterialEntry& m : material_pool)
        pool.push_back(m.ranks[static_cast<std::size_t>(world().random().integer(m.count - 1))]);
    shuffle_uniform(pool);
    for (std::size_t i = 1; i <= 5; ++i) global.loja_equip_mate[i] = pool_key(pool[i - 1]);
    clock_.start(check, 1);
}

// A shop closed while the step ran is left to fade: the layer stays with play.
void ob_menu_loja_equip_ofertas::hand_over() {
    if (ob_menu_loja_equip_control* shop = smith(); shop && shop->fechar == 0) {
        shop->set_timer(menu_window::timer_build, 1);
        global.menu_layer = menu_layer::top;
    }
    world().destroy(*this);
}

}  // namespace game
