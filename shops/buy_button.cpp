/*
 * Runs the buy button of the item window for camp shops and for the store's video page. Creation
 * settles the currency and picture, a click tests the purchase and then completes it, and a sold
 * marker placed over the button records the result. While that marker exists the button neither
 * draws nor accepts clicks.
 */
#include "shops/buy_button.hpp"

#include "bag/bag_hookup.hpp"
#include "core/globals.hpp"
#include "menus/quick_toast.hpp"
#include "platform/runtime/world.hpp"
#include "shops/bag_store/store_offer_tiles.hpp"
#include "shops/bag_store/store_screen.hpp"
#include "shops/sold_marker.hpp"

namespace game {
namespace {

constexpr const char* caption = "Adquirir";

}  // namespace

void ob_botao_item_compra::on_create() {
    shop_action_button::on_create();
    // On the store's offers page the offer's own button sells instead; on its video shop this one sells for
    // ad coins, chosen once for its whole life.
    if (hand_over_to_offer_button(*this)) return;
    const auto* store = world().first<ob_menubag_aba_loja>();
    // Without a store screen, or on another of its pages, this is 0 and the purchase goes to the
    // open camp shop.
    ad_coin = store && store->page() == StorePage::video ? 1 : 0;
    static const platform::SpriteName priced{"sp_botao_item_compra"}, free{"sp_menu_loja_missao_adiquirir"},
        video{"sp_menubag_loja_vidio_compra"};
    // Ad coins decide first, so a video item gets the video picture whatever its preco; otherwise
    // a price of 0 selects the free one.
    const platform::SpriteName& picture = ad_coin == 1 ? video : (preco != 0 ? priced : free);
    sprite_index = picture.find(world().sprites());
}

bool ob_botao_item_compra::click_allowed() const { return !world().exists<ob_botao_item_vendido>(); }

void ob_botao_item_compra::act() {
    const Purchase p{.shop = ad_coin == 1 ? ShopKind::store : open_camp_shop(), .item = global.item_select, .price = preco};
    // An empty text means nothing stands against the purchase; any other is shown to the player
    // and nothing is bought.
    if (const std::string refusal = purchase_refusal(p); !refusal.empty()) {
        janela_create_aviso_rapido(refusal);
        return;
    }
    // The marker waits for complete_purchase() to succeed, so a failed purchase leaves the button
    // usable.
    if (complete_purchase(p)) world().create_depth<ob_botao_item_vendido>(x, y, depth - 1);
}

// The marker goes with its button; left behind, it would hide and block the next item's button.
void ob_botao_item_compra::on_destroy() {
    shop_action_button::on_destroy();
    world().destroy_all(platform::kind<ob_botao_item_vendido>());
}

void ob_botao_item_compra::on_draw() {
    if (world().exists<ob_botao_item_vendido>()) return;
    const bool priced = preco != 0 && ad_coin == 0;
    draw_with_caption(caption, priced);
    // The flag is true when the gold falls short: a price of 300 with 200 held passes true, an
    // exact 300 passes false.
    if (priced) draw_price(preco > global.gold);
}

}  // namespace game
