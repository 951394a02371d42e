/*
 * Renews the store's stock in a chain of alarms, then lets the store screen fill itself and
 * removes the object that ran the chain. Each restock does nothing unless its own time comparison
 * gives 1, and stamps global.serve_time when it acts, so that clock must be current first.
 */
#include "shops/bag_store/store_restock.hpp"

#include "core/globals.hpp"
#include "menus/menu_layers.hpp"
#include "platform/runtime/world.hpp"
#include "save/clock_time.hpp"
#include "shops/bag_store/store_screen.hpp"
#include "shops/bag_store/store_stock.hpp"

namespace game {
namespace {

// Used as alarm numbers, so the values must differ.
enum Step { video = 1, offers = 2, featured = 4, fill = 5 };

}  // namespace

void refresh_current_time() {
    global.serve_time = datetime_to_clock_text(platform::World::current().clock().utc_now());
    sc_serve_date();
}

bool restock_video_shop() {
    if (sc_serve_time_compare(global.vidio_shop_time, global.vidio_shop_time_espera) != 1) return false;
    const auto items = draw_video_shop();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Slots count from 1: items[0] lands in slot 1.
        global.vidio_shop[i + 1] = items[i];
        global.vidio_shop_compra[i + 1] = 0;
    }
    global.vidio_shop_time = global.serve_time;
    return true;
}

bool restock_daily_offers() {
    if (sc_serve_time_compare(global.loja_oferta_time, global.loja_oferta_time_espera) != 1) return false;
    const auto offers = draw_daily_offers();
    // Replaces whole records, their bought marks included.
    for (std::size_t i = 0; i < offers.size(); ++i) global.loja_shop_oferta[i + 1] = offers[i];
    global.loja_oferta_time = global.serve_time;
    global.loja_oferta_not = 1;
    return true;
}

bool restock_featured_pack() {
    if (sc_serve_time_compare(global.oferta_especial_time, global.oferta_especial_time_espera) != 1) return false;
    global.oferta_especial_time = global.serve_time;
    global.loja_oferta_not = 1;
    global.loja_specialpack_id = draw_featured_pack();
    // The tile refuses a pack marked 1, so a new one must start at 0.
    global.loja_specialpack_compra = 0;
    return true;
}

void ob_menubag_aba_loja_iap::on_create() { set_timer(video, first_step_after); }

void ob_menubag_aba_loja_iap::on_alarm(int n) {
    switch (n) {
        case video:
            // The result is ignored: the chain goes on even when nothing was due.
            restock_video_shop();
            set_timer(offers, step_gap);
            break;
        case offers:
            restock_daily_offers();
            set_timer(featured, step_gap);
            break;
        case featured:
            restock_featured_pack();
            set_timer(fill, step_gap);
            break;
        case fill:
            world().for_each<ob_menubag_aba_loja>(
                [](ob_menubag_aba_loja& s) { s.set_timer(ob_menubag_aba_loja::timer_fill, screen_fill_after); });
            // A screen closed meanwhile leaves the layer alone.
            if (world().exists<ob_menubag_aba_loja>()) global.menu_layer = menu_layer::top;
            world().destroy(*this);
            break;
        default: break;
    }
}

}  // namespace game
