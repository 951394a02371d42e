/*
 * Keeps one store page chosen by flags, builds that page's tiles and removes them when another
 * page is picked. Opening writes placeholder prices and creates the restock run; tiles appear once
 * timer_fill calls fill(). A side tab changes the flags through show_page() and sets timer_switch,
 * which clears the old tiles and sets timer_fill for a frame later. Tiles, icons and cursor are
 * separate world instances, so they are cleared by kind or by the screen's id, not through stored
 * pointers. Drawing reads the same flags, and texto holds the page texts back until the first
 * fill.
 */
#include "shops/bag_store/store_screen.hpp"

#include <string>

#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/text_format.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "items/icon_creators.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/menu_kinds_above.hpp"
#include "menus/menu_layers.hpp"
#include "platform/runtime/world.hpp"
#include "save/clock_time.hpp"
#include "shops/bag_store/chest_shop.hpp"
#include "shops/bag_store/store_offer_tiles.hpp"
#include "shops/bag_store/store_pack_tiles.hpp"
#include "shops/bag_store/store_restock.hpp"
#include "shops/purchase/store_purchase.hpp"
#include "shops/sold_marker.hpp"

namespace game {
namespace {

using platform::World;

// Products 1 to 14 get the placeholder and row 0 is left alone. price_entry is an index inside a
// product's row, so a row needs at least two entries to hold a price.
constexpr std::size_t price_texts_first = 1, price_texts_last = 14, price_entry = 1;
constexpr const char* unknown_price = "----";
constexpr double video_cursor_half = 25;
constexpr double refill_cursor_half_w = 56, refill_cursor_half_h = 81;
// These are counts, not last indexes: cursor_input() subtracts 1, giving columns 0 to 2 on the
// video page and 0 to 4 on the refill page. Both pages have two rows, so video_rows serves both.
constexpr double video_rows = 2, video_columns = 3, refill_columns = 5;

// icon is the frame drawn from sp_menubag_loja_lateral_icon, not the tab's place in the column;
// label goes through text() when the tab is drawn.
struct SideTab {
    StorePage page;
    double icon;
    const char* label;  // Portuguese source
};
// Top to bottom.
constexpr std::array<SideTab, 4> side_tabs{{
    {StorePage::offers, 2, "Ofertas"},
    {StorePage::chests, 3, "Baús"},
    {StorePage::video, 0, "vídeo Shop"},
    {StorePage::refill, 1, "Recarga Gold"},
}};
// Place of the first tab. The others follow at ob_menubag_loja_botao_lateral::spacing, so the four
// sit at y offsets 100, 164, 228 and 292.
constexpr double side_tab_x = 100, side_tab_y = 100;

struct Place {
    double x, y;
};
// Offsets from the screen's origin, row by row: indexes 0 to 2 are the top row, 3 to 5 the bottom.
// fill() gives the tile at index i the _id i + 1, so reordering these places moves the offers on
// screen.
constexpr std::array<Place, 6> offer_places{{{569, 141}, {725, 141}, {881, 141}, {569, 325}, {725, 325}, {881, 325}}};
constexpr Place featured_place{344, 233};
constexpr Place special_chest_place{323, 121}, legendary_chest_place{323, 332};

constexpr platform::Color dark_outline = platform::make_color_rgb(40, 30, 46);
constexpr platform::Color bar_yellow = platform::make_color_rgb(240, 196, 60);
constexpr platform::Color rule_grey = platform::make_color_rgb(200, 200, 200);

// A page without an entry gets the first tab, so the returned reference is valid for any value.
const SideTab& side_tab_of(StorePage p) {
    for (const SideTab& t : side_tabs)
        if (t.page == p) return t;
    return side_tabs[0];
}

}  // namespace

// Falls back to offers when none of the three tested flags is set, so aba_ofertas itself is not
// read here.
StorePage ob_menubag_aba_loja::page() const {
    if (aba_vidio_shop == 1) return StorePage::video;
    if (aba_recarga == 1) return StorePage::refill;
    if (aba_bau == 1) return StorePage::chests;
    return StorePage::offers;
}

// Writes all four flags together, which is what keeps exactly one of them at 1. The tiles on
// screen stay as they are until timer_switch runs, so a caller that changes pages must set that
// timer too.
void ob_menubag_aba_loja::show_page(StorePage p) {
    aba_vidio_shop = p == StorePage::video;
    aba_ofertas = p == StorePage::offers;
    aba_recarga = p == StorePage::refill;
    aba_bau = p == StorePage::chests;
}

// The dashes go in before fill_store_prices(), since the other order would wipe prices already
// known. No tile is built here: texto stays 0 until fill() runs.
void ob_menubag_aba_loja::on_create() {
    aviso_conexao = 0;
    // The clock decides what is due: read it now, not at the game controller's next refresh.
    refresh_current_time();
    world().create_depth(platform::kind<ob_menubag_aba_loja_iap>(), x, y, depth);
    global.menubag_loja_not = 0;
    show_page(global.menubag_shop_open == 1 ? StorePage::refill : StorePage::offers);
    texto = 0;
    for (std::size_t i = price_texts_first; i <= price_texts_last; ++i) set_store_price_text(i, unknown_price);
    // The store answers with its own prices; what it does not price keeps the dashes.
    fill_store_prices();
    cursor_posx = cursor_posy = 0;
}

// A product beyond the table or a row too short for a price gives the dashes, so callers need no
// range check of their own.
std::string store_price_text(std::size_t product) {
    if (product >= global.IAP_ProductData.size()) return unknown_price;
    const std::vector<std::string>& row = global.IAP_ProductData[product];
    return row.size() > price_entry ? row[price_entry] : unknown_price;
}

// Ignores a product beyond the table instead of growing it. A short row is widened to two entries
// first, which leaves an empty entry 0 if the row had none.
void set_store_price_text(std::size_t product, const std::string& price) {
    if (product >= global.IAP_ProductData.size()) return;
    std::vector<std::string>& row = global.IAP_ProductData[product];
    if (row.size() <= price_entry) row.resize(price_entry + 1);
    row[price_entry] = price;
}

// Leaves the side tabs and the screen itself alone, so it serves both a page switch and closing.
// The id is needed because the cursor is deleted by its owner, not by kind.
void clear_store_page(platform::InstanceId screen) {
    World& w = World::current();
    w.destroy_all(platform::kind<ob_item_icon_parent>());
    // The item window's kind comes from a table filled elsewhere and may be no_kind, which must
    // not be passed on as a kind to destroy.
    if (menu_kinds_above().item_window != platform::no_kind) w.destroy_all(menu_kinds_above().item_window);
    w.destroy_all(platform::kind<ob_menubag_loja_iap_gold>());
    w.destroy_all(platform::kind<ob_menubag_loja_cristal>());
    w.destroy_all(platform::kind<ob_menubag_ofertas_parent>());
    sc_cursor_delete(screen);
    w.destroy_all(platform::kind<ob_botao_item_vendido>());
}

// Also removes the restock run, so one still between its steps does not outlive the screen it
// would ask to fill.
void ob_menubag_aba_loja::on_destroy() {
    World& w = world();
    w.destroy_all(platform::kind<ob_menubag_aba_loja_iap>());
    w.destroy_all(platform::kind<ob_menubag_loja_botao_lateral>());
    clear_store_page(id());
}

void ob_menubag_aba_loja::clear_page() { clear_store_page(id()); }

// Builds the page that page() names and expects the previous page's tiles to be gone already, as
// timer_switch sees to. Tiles go one depth in front of the screen and the cursor two, so the
// cursor lies over them.
void ob_menubag_aba_loja::fill() {
    World& w = world();
    const double front = depth - 1, cursor_depth = depth - 2;
    // clear_store_page() spares the tabs, so they are built on the first fill and kept; without
    // this test each page switch would stack four more.
    if (!w.exists<ob_menubag_loja_botao_lateral>()) {
        for (std::size_t i = 0; i < side_tabs.size(); ++i) {
            auto* t = w.create_depth<ob_menubag_loja_botao_lateral>(x + side_tab_x,
                                                                    y + side_tab_y + ob_menubag_loja_botao_lateral::spacing * double(i), front);
            t->botao_id = side_tabs[i].page;
            t->sp_icon = side_tabs[i].icon;
        }
    }
    switch (page()) {
        case StorePage::video: {
            // The saved stock counts from 1, hence i + 1. Places run row by row: i = 4 gives
            // column 1, row 1, which is offset (334, 196).
            for (std::size_t i = 0; i < 6; ++i) {
                const platform::KindId key = global.vidio_shop[i + 1];
                ob_item_icon_parent* icon = item_create_icon(video_x[i % 3], video_y[i / 3], key, 1, 1, 0, *this, 0);
                // Marks the bought item through its kind, so every live icon of that kind gets
                // comprado. This relies on the six stock items being different.
                if (icon && global.vidio_shop_compra[i + 1] == 1)
                    w.for_each(key, [](platform::Instance& inst) {
                        if (auto* ic = dynamic_cast<ob_item_icon_parent*>(&inst)) ic->comprado = 1;
                    });
            }
            // Selects the first stock item one frame later, through the icon's own timer, so the
            // page opens with an item chosen.
            w.for_each(global.vidio_shop[1], [](platform::Instance& inst) {
                inst.set_timer(ob_item_icon_parent::timer_select, 1);
            });
            sc_cursor_create(x + video_x[2], y + video_y[0], cursor_depth, video_cursor_half, video_cursor_half, id());
            break;
        }
        case StorePage::refill:
            // Gold packs 1 to 6 take the left three columns: i = 5 lands on column 2, row 1,
            // offset (581, 331), as pack 6.
            for (int i = 0; i < 6; ++i) {
                auto* t = w.create_depth<ob_menubag_loja_iap_gold>(x + refill_x[std::size_t(i % 3)],
                                                                  y + refill_y[std::size_t(i / 3)], front);
                t->set_pack(i + 1);
            }
            // Crystal packs 1 to 4 take the two columns right of the gold, hence the 3 +: i = 3
            // lands on column 4, row 1, offset (883, 331), as pack 4.
            for (int i = 0; i < 4; ++i) {
                auto* t = w.create_depth<ob_menubag_loja_cristal>(x + refill_x[std::size_t(3 + i % 2)],
                                                                 y + refill_y[std::size_t(i / 2)], front);
                t->set_pack(i + 1);
            }
            // The refill page gets a cursor in the gamepad and keyboard layouts alone, while the
            // video page creates one in any layout.
            if (global.mostrar_botoes == layout_gamepad || global.mostrar_botoes == layout_keyboard)
                sc_cursor_create(x + refill_x[0], y + refill_y[0], cursor_depth, refill_cursor_half_w,
                                 refill_cursor_half_h, id());
            break;
        case StorePage::offers:
            for (std::size_t i = 0; i < offer_places.size(); ++i) {
                auto* t = w.create_depth<ob_menubag_loja_oferta>(x + offer_places[i].x, y + offer_places[i].y, front);
                t->_id = double(i + 1);
            }
            w.create_depth<ob_menubag_special_pack>(x + featured_place.x, y + featured_place.y, front);
            break;
        case StorePage::chests:
            w.create_depth<ob_menubag_loja_bau_normal>(x + special_chest_place.x, y + special_chest_place.y, front);
            w.create_depth<ob_menubag_loja_bau_gold>(x + legendary_chest_place.x, y + legendary_chest_place.y, front);
            break;
    }
    // Lets on_draw() show the page texts. It is not reset on a page switch, so the texts follow
    // the flags at once while the tiles follow a little later.
    texto = 1;
}

// Clearing and filling are set a frame apart. timer_fill is tested before timer_switch, but each
// call carries one timer number, so a single call never does both.
void ob_menubag_aba_loja::on_alarm(int n) {
    if (n == timer_fill) fill();
    if (n == timer_switch) {
        clear_page();
        set_timer(timer_fill, 1);
    }
}

// Moves the cursor over the two pages laid out as grids. The top-layer test keeps it still while
// another menu layer is in front.
void ob_menubag_aba_loja::cursor_input() {
    const StorePage p = page();
    if (p != StorePage::video && p != StorePage::refill) return;
    if (global.mostrar_botoes != layout_gamepad || global.menu_layer != menu_layer::top) return;
    const bool video = p == StorePage::video;
    sc_cursor_mov_x(cursor_posx, 0, (video ? video_columns : refill_columns) - 1);
    sc_cursor_mov_y(cursor_posy, 0, video_rows - 1);
    // The grid position is converted to an index and looked up in the current page's columns:
    // column 4 exists on the refill page only, so the limits above must match the table used here.
    if (ob_cursor* c = cursor_of(id())) {
        const auto col = static_cast<std::size_t>(cursor_posx), row = static_cast<std::size_t>(cursor_posy);
        c->x = x + (video ? video_x[col] : refill_x[col]);
        c->y = y + (video ? video_y[row] : refill_y[row]);
    }
}

void ob_menubag_aba_loja::on_step() { cursor_input(); }

// Docks the item window again every frame before drawing, so a window created or moved meanwhile
// returns to its place. On the offers page it has another place and keeps its own depth.
void ob_menubag_aba_loja::on_draw_begin() {
    if (menu_kinds_above().item_window == platform::no_kind) return;
    platform::Instance* d = world().first(menu_kinds_above().item_window);
    if (!d) return;
    if (page() == StorePage::offers) {
        d->x = x + offers_dock_x;
        d->y = y + offers_dock_y;
        return;
    }
    d->x = x + dock_x;
    d->y = y + dock_y;
    d->depth = depth - 1;
}

// Draws text for the video and offers pages; the refill and chest pages have none here. The cases
// stay listed so the switch covers each StorePage.
void ob_menubag_aba_loja::draw_texts() const {
    fx::TextStyle style(global.font_medium, platform::HAlign::left, platform::VAlign::middle);
    switch (page()) {
        case StorePage::video: {
            constexpr double coin_x = 200, line_y = 40, time_x = 880;
            draw_sprite_ext(fx::sprite("sp_ad_coin_icon"), 0, x + coin_x, y + line_y, 1, 1, 0, platform::c_white, 1);
            draw_text_outline(x + coin_x + 24, y + line_y, string_thousands(global.ad_coin), platform::c_white,
                              dark_outline, 1);
            // The bar behind the countdown runs from x offset 620 to 886 and y offset 26 to 54,
            // leaving 6 pixels right of the right-aligned text at 880.
            fx::draw_rect(x + time_x - 260, y + line_y - 14, x + time_x + 6, y + line_y + 14, bar_yellow, 1);
            fx::TextStyle right(global.font_medium, platform::HAlign::right, platform::VAlign::middle);
            draw_text_outline(x + time_x, y + line_y,
                              text("Tempo: ") + sc_serve_time_draw(global.vidio_shop_time, global.vidio_shop_time_espera),
                              platform::c_white, dark_outline, 1);
            break;
        }
        case StorePage::offers: {
            // start refers to the global string instead of copying it, which is fine because the
            // array lives only for this draw. left and right also set the ends of the rule under
            // the heading.
            struct Heading {
                const char* label;
                double left, right, y;
                const std::string& start;
                double wait;
            };
            const Heading headings[] = {
                {"DESTAQUE", 214, 474, 40, global.oferta_especial_time, global.oferta_especial_time_espera},
                {"OFERTAS DIÁRIAS", 494, 956, 40, global.loja_oferta_time, global.loja_oferta_time_espera},
            };
            for (const Heading& h : headings) {
                draw_text_outline(x + h.left, y + h.y, text(h.label), platform::c_white, dark_outline, 1);
                fx::TextStyle right(global.font_medium, platform::HAlign::right, platform::VAlign::middle);
                draw_text_outline(x + h.right, y + h.y, sc_serve_time_draw(h.start, h.wait), platform::c_white,
                                  dark_outline, 1);
                fx::draw_rect(x + h.left, y + h.y + 16, x + h.right, y + h.y + 17, rule_grey, 1);
            }
            break;
        }
        case StorePage::refill:
        case StorePage::chests: break;
    }
}

void ob_menubag_aba_loja::on_draw() {
    draw_self();
    if (texto == 1) draw_texts();
    if (aviso_conexao == 1) {
        fx::TextStyle style(global.font_medium, platform::HAlign::center, platform::VAlign::middle);
        draw_text_outline(x + 560, y + 240, text("Loja indisponível no momento."), platform::c_white, dark_outline, 1);
    }
}

// Asks the screen for its page on each call instead of keeping a copy, so a tab cannot disagree
// with the flags. Without a screen it is false.
bool ob_menubag_loja_botao_lateral::open() const {
    const auto* s = world().first<ob_menubag_aba_loja>();
    return s && s->page() == botao_id;
}

// The tap sounds even on the open page's tab. A running timer is not restarted, so repeated clicks
// do not put the switch off.
void ob_menubag_loja_botao_lateral::on_left_pressed() {
    if (global.menu_layer != menu_layer::top) return;
    play_ui_sound(ui_sound_tap);
    if (!open() && !timer_running(timer_act)) set_timer(timer_act, act_delay);
}

// Flags first, then the screen's timer: by the time the screen refills, page() already names the
// new page. The tab leaves clearing and filling to the screen.
void ob_menubag_loja_botao_lateral::on_alarm(int n) {
    if (n != timer_act) return;
    world().for_each<ob_menubag_aba_loja>([this](ob_menubag_aba_loja& s) {
        s.show_page(botao_id);
        s.set_timer(ob_menubag_aba_loja::timer_switch, 1);
    });
}

void ob_menubag_loja_botao_lateral::on_draw() {
    constexpr platform::Color grey = platform::make_color_rgb(98, 98, 98);
    const bool is_open = open();
    const platform::Color c = is_open ? platform::c_white : grey;
    draw_sprite_ext(sprite_index, is_open ? 1 : 0, x, y, 1, 1, 0, platform::c_white, 1);
    draw_sprite_ext(fx::sprite("sp_menubag_loja_lateral_icon"), sp_icon, x - 50, y, 1, 1, 0, c, 1);
    fx::TextStyle style(global.font_medium, platform::HAlign::left, platform::VAlign::middle);
    draw_text_outline(x - 24, y, text(side_tab_of(botao_id).label), c, dark_outline, 1);
    // The offers tab alone carries the notification, while loja_oferta_not is 1.
    if (botao_id == StorePage::offers && global.loja_oferta_not == 1)
        draw_notification_icon(x - 70, y - 24);
}

}  // namespace game
