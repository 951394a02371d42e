/*
 * Splits a purchase into a test and an execution that take the same Purchase: purchase_refusal
 * changes nothing, and complete_purchase pays and stores without testing funds or room again, so
 * it must follow an empty refusal. The shop kind chooses the currency, the bag and the pair of
 * offer and bought arrays. Purchases and crafts share the same marking helpers.
 */
#include "shops/buy_button_rules.hpp"

#include "bag/bag_hookup.hpp"
#include "bag/dismantle_window.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "items/bag.hpp"
#include "items/catalogue.hpp"
#include "items/item_icon.hpp"
#include "menus/collect_toast.hpp"
#include "menus/mission_hud.hpp"
#include "platform/runtime/world.hpp"
#include "shops/shop_state.hpp"

namespace game {
namespace {

using platform::KindId;
using platform::World;

// The hunts' entries of the mission table.
constexpr std::size_t first_hunt = 2, last_hunt = 15;

// Slots count from 1, so entry 0 is never compared, and the shorter array sets the end. The loop
// goes on after a match: an item offered in slots 2 and 4 gets both flags.
template <class Keys, class Flags>
bool mark_slots(const Keys& offered, Flags& bought, KindId item) {
    bool marked = false;
    for (std::size_t i = 1; i < offered.size() && i < bought.size(); ++i)
        if (offered[i] == item) {
            bought[i] = 1;
            marked = true;
        }
    return marked;
}

bool mission_bag_full() { return global.item_missao_slot >= double(mission_bag_size); }

// Taking a hunt at the board shows the panels of the hunts already held, unless panels are on screen.
void show_held_hunt_panels() {
    if (World::current().exists<ob_janela_missao_hud>()) return;
    const auto& hunts = global.item_missao_hunt_item;
    for (std::size_t a = first_hunt; a <= last_hunt && a < hunts.size(); ++a)
        if (sc_inv_missao_check(hunts[a])) open_mission_hud(double(a));
}

void mark_icons(KindId item) {
    // The kind is looked up at run time, so the cast skips instances that are not item icons.
    World::current().for_each(item, [](platform::Instance& i) {
        if (auto* icon = dynamic_cast<ob_item_icon_parent*>(&i)) icon->comprado = 1;
    });
}

}  // namespace

// The store is never returned from here; a caller selling for ad coins has to set ShopKind::store
// itself.
ShopKind open_camp_shop() {
    if (mission_board_open()) return ShopKind::board;
    if (smith_shop_open()) return ShopKind::smith;
    if (potion_shop_open()) return ShopKind::potion;
    return ShopKind::none;
}

// The first failing test decides the message, so a hunt already held is reported before missing
// gold. A price equal to the balance passes: 500 gold buys an item at 500.
std::string purchase_refusal(const Purchase& p) {
    if (p.shop == ShopKind::board && sc_inv_missao_check(p.item)) return "Você já possui essa missão.";
    if (p.shop == ShopKind::store) {
        if (p.price > global.ad_coin) return "Views coin insuficiente.";
    } else if (p.price > global.gold) {
        return "Gold insuficiente.";
    }
    const bool room = p.shop == ShopKind::board ? !mission_bag_full() : sc_inv_item_add_check(p.item);
    if (!room) return "Mochila cheia.";
    return "";
}

bool complete_purchase(const Purchase& p) {
    const ItemDefinition* def = item_definition(p.item);
    // An item without a definition leaves before anything is charged or stored. False is also the
    // normal result of a completed potion purchase, so it does not mean failure.
    if (!def) return false;
    if (p.shop == ShopKind::board) {
        // This runs before the new hunt is added, so that hunt is not yet among those held.
        show_held_hunt_panels();
        sc_inv_add_missao(p.item);
        global.item_missao_aviso = 1;
    }
    (p.shop == ShopKind::store ? global.ad_coin : global.gold) -= p.price;
    sc_janela_item_colect_draw(global.item_desc_title, item_picture(p.item), def->rank, 1, def->type);
    if (p.shop != ShopKind::board) sc_inv_add_item(p.item, 1, 1, 0);
    fx::play(global.sfx_item_venda);
    return mark_bought(p.shop, p.item);
}

bool mark_bought(ShopKind shop, KindId item) {
    bool marked = false;
    switch (shop) {
        case ShopKind::smith: marked = mark_slots(global.loja_equip_oferta, global.loja_equip_compra, item); break;
        case ShopKind::board: marked = mark_slots(global.loja_missao, global.loja_missao_compra, item); break;
        case ShopKind::store: marked = mark_slots(global.vidio_shop, global.vidio_shop_compra, item); break;
        case ShopKind::none:
        case ShopKind::potion: break;
    }
    // Icons follow the slots: when no slot matched, their comprado is left alone.
    if (marked) mark_icons(item);
    return marked;
}

bool mark_crafted(KindId order) {
    const bool marked = mark_slots(global.loja_equip_missao, global.loja_equip_missao_compra, order);
    if (marked) mark_icons(order);
    return marked;
}

}  // namespace game
