/*
 * Vets a purchase before its overlay exists, fills in the shown prices and ties the purchase kinds
 * to the menus. The checks run in order: product and running overlay, connection, gold room,
 * featured pack. The first that fails ends in refuse, which puts the menu layer back to top. When
 * all pass, the overlay is created and deals with the store from its own steps.
 */
#include "shops/purchase/store_purchase.hpp"

#include "core/globals.hpp"
#include "menus/menu_kinds_above.hpp"
#include "menus/menu_layers.hpp"
#include "menus/quick_toast.hpp"
#include "menus/reward_followups.hpp"
#include "platform/runtime/world.hpp"
#include "platform/services/store.hpp"
#include "shops/purchase/purchase_ledger.hpp"
#include "shops/purchase/purchase_overlay.hpp"
#include "shops/purchase/store_delivery.hpp"
#include "shops/purchase/store_products.hpp"
#include "shops/purchase/video_gift.hpp"

namespace game {
namespace {

constexpr const char* connection_failed = "Falha na conexão!";
constexpr const char* gold_full = "Limite de gold atingido.";
constexpr const char* interface_layer = "MENU_3";
constexpr const char* unpriced = "----";

// Gives the shop its layer back with the reason, as a refused tile does.
platform::Instance* refuse(const char* why) {
    if (why) janela_create_aviso_rapido(why);
    global.menu_layer = menu_layer::top;
    return nullptr;
}

}  // namespace

// Gold may land exactly on the cap: with 997999 gold the 2000 pack gives 999999 and passes, with
// 998000 it is refused.
platform::Instance* start_store_purchase(int iap_id) {
    platform::World& w = platform::World::current();
    const std::optional<StoreProduct> product = store_product(iap_id);
    // The checks further down dereference product, so the empty case has to leave here.
    if (!product || !store_product_grantable(iap_id) || w.exists<ob_compra_iap>()) return refuse(nullptr);
    if (global.conexao == 0) return refuse(connection_failed);
    // Gold past the cap would be cut off by the play controller: real money for nothing.
    if (product->kind == StoreProductKind::gold_pack && global.gold + product->gold > gold_cap)
        return refuse(gold_full);
    if (product->kind == StoreProductKind::featured_pack &&
        (global.loja_specialpack_compra == 1 || global.loja_specialpack_id != iap_id))
        return refuse(nullptr);
    auto* overlay = w.create<ob_compra_iap>(w.view().x + w.view().w / 2, w.view().y + w.view().h / 2, interface_layer);
    if (overlay) overlay->iap_id = iap_id;
    return overlay;
}

void fill_store_prices() {
    const platform::Store& store = platform::store();
    // The ids index the table directly and 7 and 11 are included, since their prices are shown
    // too; slot 0 is left alone.
    for (int id = first_store_product; id <= last_store_product; ++id) {
        std::vector<std::string>& entry = global.IAP_ProductData[static_cast<std::size_t>(id)];
        // A short entry is grown so that index 1 exists; a text already at index 0 stays.
        if (entry.size() < 2) entry.resize(2);
        entry[1] = store.price_text(id).value_or(unpriced);
    }
}

void register_purchase_kinds(platform::KindRegistry& reg) {
    reg.add<ob_compra_iap, ob_render>("ob_compra_iap");
    reg.add<ob_botao_premio_ad, ob_render>("ob_botao_premio_ad").sprite("sp_botao_presente_vidio");
    reg.add<ob_presente_vidio_recompensa, ob_render>("ob_presente_vidio_recompensa");
    MenuKindsAbove& slots = menu_kinds_above();
    // Gold packs open their reward window for this kind (see open_delivery_window).
    slots.store_overlay = platform::kind<ob_compra_iap>();
    slots.gift_button = platform::kind<ob_botao_premio_ad>();
    slots.gift_marker = platform::kind<ob_presente_vidio_recompensa>();
    reward_followup_hooks().store_delivery_saved = [] { purchase_ledger().settle(); };
}

}  // namespace game
