/*
 * Runs the offers page: a press on a tile locks the page through global.menu_layer, and the tile's
 * act() decides four frames later what happens. A priced daily offer opens the item window of the
 * icon it made; a free gift goes straight to the reward window, and the featured pack starts a
 * store purchase. In the item window, hand_over_to_offer_button swaps the ordinary buy button for
 * one that checks bag and gold, then pays. global.loja_shop_oferta_select ties that button to its
 * tile, so act() must set it before the window opens. A path that opens nothing must put the layer
 * back to top.
 */
#include "shops/bag_store/store_offer_tiles.hpp"

#include <algorithm>
#include <string>

#include "bag/bag_hookup.hpp"
#include "bag/item_window.hpp"
#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/kind_lookup.hpp"
#include "core/text_format.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "items/bag.hpp"
#include "items/icon_creators.hpp"
#include "items/item_select.hpp"
#include "items/reward_windows.hpp"
#include "menus/menu_kinds_above.hpp"
#include "menus/menu_layers.hpp"
#include "menus/quick_toast.hpp"
#include "menus/reward_window.hpp"
#include "platform/runtime/world.hpp"
#include "shops/bag_store/store_screen.hpp"
#include "shops/purchase/store_purchase.hpp"

namespace game {
namespace {

using platform::World;

constexpr platform::Color dark_grey = platform::make_color_rgb(40, 40, 40);
constexpr platform::Color price_red = platform::make_color_rgb(253, 83, 58);
constexpr platform::Color price_red_outline = platform::make_color_rgb(98, 43, 43);
constexpr platform::Color strike_red = platform::make_color_rgb(134, 32, 32);
constexpr double price_dy = 40;
constexpr double offer_button_dx = 215, offer_button_dy = 395;
constexpr double offer_button_scale = 0.95;

// Ranks outside 1 to 5 fall back to frame 1 and fractions are cut off: 3.7 gives
// sp_item_icon_fundo_r3, while 0 or 6 gives sp_item_icon_fundo_r1.
std::string rank_frame(double rank) {
    const int r = rank >= 1 && rank <= 5 ? static_cast<int>(rank) : 1;
    return "sp_item_icon_fundo_r" + std::to_string(r);
}

void draw_price(double x, double y, double price) {
    const bool dear = price > global.gold;
    fx::TextStyle style(global.font_medium, platform::HAlign::center, platform::VAlign::middle);
    draw_text_outline(x, y, string_thousands(price), dear ? price_red : platform::c_white,
                      dear ? price_red_outline : dark_grey, 1);
}

// On true the toast is up and the layer is already back at top, so the caller only has to return.
bool connection_refused() {
    if (global.conexao != 0) return false;
    janela_create_aviso_rapido("Falha na conexão!");
    global.menu_layer = menu_layer::top;
    return true;
}

struct FeaturedLook {
    double frame;
    const char* title;  // Portuguese source
    std::size_t regular_price;
};
// Frames of the legendary packs start at 0 and those of the special packs at 3: legendary id 9
// gives 9 - 8 = 1, special id 13 gives 13 - 12 + 3 = 4. regular_price is an index for
// store_price_text, not an amount.
FeaturedLook featured_look(double id) {
    const bool legendary = featured_pack_is_legendary(id);
    const double first = legendary ? 8 : 12;
    return {id - first + (legendary ? 0 : 3), legendary ? "Pacote Baú Lendário" : "Pacote Baú Especial",
            legendary ? std::size_t{7} : std::size_t{11}};
}

// The tile reaches this far from its centre; its sparkles run along a band outside each edge.
constexpr double pack_half_w = 135, pack_half_h = 179, band = 5;
constexpr int sparkle_first = 10, sparkle_every = 5;
constexpr double flash_fade = 0.04;

}  // namespace

// ---- The base ----

void ob_menubag_ofertas_parent::on_create() { image_speed = 0; }

// Moving the layer to second at once is what stops a press on a neighbouring tile during the
// delay; from here on act() has to give the layer back or open a window that takes over.
void ob_menubag_ofertas_parent::on_left_pressed() {
    if (global.menu_layer != menu_layer::top || timer_running(timer_act) || world().exists<ob_janela_recompensa_parent>())
        return;
    play_ui_sound(ui_sound_tap);
    press = 1;
    image_xscale = image_yscale = pressed_scale;
    set_timer(timer_act, act_delay);
    global.menu_layer = menu_layer::second;
}

// Other alarm numbers are ignored, so a subclass can pass its own timers on. The scale is restored
// before act(), which may leave a window over the tile.
void ob_menubag_ofertas_parent::on_alarm(int n) {
    if (n != timer_act) return;
    press = 0;
    image_xscale = image_yscale = 1;
    act();
}

// Clears the flag that a restock of the offers or the featured pack sets; the chest tiles inherit
// this too.
void ob_menubag_ofertas_parent::on_destroy() { global.loja_oferta_not = 0; }

// ---- A daily offer ----

const ShopOffer& ob_menubag_loja_oferta::record() const {
    // Slots count from 1, and an _id out of range, such as the initial 0, reads slot 1 rather than
    // running past the array.
    const auto i = static_cast<std::size_t>(_id >= 1 && _id <= double(store_slots) ? _id : 1);
    return global.loja_shop_oferta[i];
}

void ob_menubag_loja_oferta::on_create() {
    ob_menubag_ofertas_parent::on_create();
    // Waits a frame before copying: with _id still 0, a copy made here would take slot 1 whatever
    // slot the tile is meant for.
    set_timer(timer_copy, 1);
}

void ob_menubag_loja_oferta::copy_record() {
    offer = record();
    offer.picture = offer_picture(offer);
    offer.rank = offer_rank(offer);
    // act() looks for this icon to open the item window, so a record without a price, already
    // bought or empty must not get one.
    if (offer.price > 0 && record().bought == 0 && !offer_is_empty(offer))
        item_create_icon(0, icon_dy, offer.item, offer.quant, 1, 0, *this, 0);
}

void ob_menubag_loja_oferta::on_alarm(int n) {
    if (n == timer_copy) copy_record();
    ob_menubag_ofertas_parent::on_alarm(n);
}

void ob_menubag_loja_oferta::on_destroy() {
    ob_menubag_ofertas_parent::on_destroy();
    // Uses the copy because a restock may have replaced the global record since the icon was made.
    if (!offer_is_empty(offer)) item_destroy_icon(offer.item);
}

// Tries the outcomes in order: offline, nothing to sell, item window, free gift. bought is read
// from the live record, since the copy dates from a frame after creation.
void ob_menubag_loja_oferta::act() {
    if (connection_refused()) return;
    // A record that sells nothing (the start-up ones) is no free gift.
    if (record().bought == 1 || offer_is_empty(offer)) {
        global.menu_layer = menu_layer::top;
        return;
    }
    ob_item_icon_parent* icon = nullptr;
    // Several tiles may offer the same kind of item, so alvo picks out the icon that belongs to
    // this one.
    world().for_each(offer.item, [&](platform::Instance& i) {
        if (auto* ic = dynamic_cast<ob_item_icon_parent*>(&i); ic && ic->alvo == id()) icon = ic;
    });
    global.loja_shop_oferta_select = _id;
    if (icon) {
        global.menu_layer = menu_layer::item_window;
        item_select_ifo(*icon);
        const platform::View& v = world().view();
        open_item_window(*icon, v.x, v.y);
        return;
    }
    if (offer_is_free_gift(offer)) {
        const RewardEntry gift{offer.item, offer.quant, "rec"};
        janela_create_recompensa(*this, std::span<const RewardEntry>(&gift, 1));
        return;
    }
    // Without an icon or a gift no window opens, so the layer must go back here or the tiles would
    // stay deaf.
    global.menu_layer = menu_layer::top;
}

void ob_menubag_loja_oferta::on_draw() {
    if (offer_is_empty(offer)) {
        draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, 0, platform::c_white, 0.5);
        return;
    }
    // Tested before the gift, so a gift already taken shows as bought.
    const bool bought = record().bought == 1;
    if (bought) {
        draw_self();
        // A tile created after the purchase has no icon instance, so the frame and picture are
        // drawn by hand.
        draw_sprite_ext(fx::sprite(rank_frame(offer.rank)), 0, x, y + icon_dy, 1, 1, 0, platform::c_white, 1);
        if (offer.picture != platform::no_sprite)
            draw_sprite_ext(offer.picture, 0, x, y + icon_dy, 1, 1, 0, platform::c_white, 1);
        fx::draw_like(*this, platform::c_black, 0.2);
        fx::TextStyle style(global.font_medium, platform::HAlign::center, platform::VAlign::middle);
        draw_text_outline(x, y + price_dy, text("Comprado"), platform::c_white, dark_grey, 1);
        return;
    }
    if (offer_is_free_gift(offer)) {
        const double pulse = wave(0.98, 1, 1, 0);
        draw_sprite_ext(sprite_index, 1, x, y, pulse, pulse, 0, platform::c_white, 1);
        fx::draw_silhouette(sprite_index, 1, x, y, pulse, pulse, platform::c_white, wave(0, 0.4, 1, 0));
        draw_sprite_ext(fx::sprite(rank_frame(3)), 0, x, y + icon_dy, 1, 1, 0, platform::c_white, 1);
        if (offer.picture != platform::no_sprite)
            draw_sprite_ext(offer.picture, 0, x, y + icon_dy, 1, 1, 0, platform::c_white, 1);
        fx::TextStyle style(global.font_medium, platform::HAlign::right, platform::VAlign::bottom);
        draw_text_outline(x + 30, y + icon_dy + 30, "500", platform::c_white, dark_grey, 1);
        fx::TextStyle label(global.font_medium, platform::HAlign::center, platform::VAlign::middle);
        draw_text_outline(x, y + price_dy, text("Grátis"), platform::c_white, dark_grey, 1);
        return;
    }
    draw_self();
    draw_price(x, y + price_dy, offer.price);
}

// ---- The offer's buy button ----

std::string offer_purchase_refusal(double price) {
    if (!sc_inv_item_add_check(global.item_select)) return "Mochila cheia.";
    if (price > global.gold) return "Gold insuficiente.";
    return "";
}

// Returns false and leaves the button alone unless the store screen is open on its offers page. On
// true buy_button has been destroyed and the caller must not go on using it.
bool hand_over_to_offer_button(shop_item_button& buy_button) {
    World& w = World::current();
    const auto* screen = w.first<ob_menubag_aba_loja>();
    if (!screen || screen->page() != StorePage::offers) return false;
    const platform::Instance* window = w.find(buy_button.janela);
    const ob_menubag_loja_oferta* tile = nullptr;
    w.for_each<ob_menubag_loja_oferta>([&](ob_menubag_loja_oferta& t) {
        if (t._id == global.loja_shop_oferta_select) tile = &t;
    });
    // A window at (100, 50) puts the button at (315, 445); without a window it takes the old
    // button's place.
    const double bx = window ? window->x + offer_button_dx : buy_button.x;
    const double by = window ? window->y + offer_button_dy : buy_button.y;
    w.create_depth<ob_menubag_loja_oferta_compra>(bx, by, buy_button.depth - 1, [&](platform::Instance& made) {
        auto& b = static_cast<ob_menubag_loja_oferta_compra&>(made);
        b.janela = buy_button.janela;
        if (tile) {
            b.quant = tile->record().quant;
            b.price = b.preco = tile->record().price;
        }
    });
    w.destroy(buy_button);
    return true;
}

// A press leaves the layer as it is, so the running timer alone blocks a second press before the
// alarm.
void ob_menubag_loja_oferta_compra::on_left_pressed() {
    if (global.menu_layer != menu_layer::item_window || timer_running(timer_act)) return;
    press = 1;
    image_xscale = image_yscale = offer_button_scale;
    set_timer(timer_act, act_delay);
}

void ob_menubag_loja_oferta_compra::on_alarm(int n) {
    if (n != timer_act) return;
    press = 0;
    image_xscale = image_yscale = 1;
    // Judged when the alarm fires, not at the press. A refusal leaves window and layer untouched,
    // so the player can try again.
    if (const std::string refusal = offer_purchase_refusal(price); !refusal.empty()) {
        janela_create_aviso_rapido(refusal);
        return;
    }
    // The item window goes first, taking this button along: its removal gives the page its layer back, which
    // must come before the reward window keeps the layer it restores.
    World& w = world();
    // Kept in locals because the button is destroyed before the reward is made and the gold is
    // taken.
    const double paid = price, bought_quant = quant;
    ob_menubag_loja_oferta* tile = nullptr;
    w.for_each<ob_menubag_loja_oferta>([&](ob_menubag_loja_oferta& t) {
        if (t._id == global.loja_shop_oferta_select) tile = &t;
    });
    if (menu_kinds_above().item_window != platform::no_kind) w.destroy_all(menu_kinds_above().item_window);
    w.destroy(id());
    global.menu_layer = menu_layer::item_sub_window;
    const RewardEntry bought{global.item_select, bought_quant, global.item_select_tipo};
    janela_create_recompensa(tile ? static_cast<platform::Instance&>(*tile) : static_cast<platform::Instance&>(*this),
                             std::span<const RewardEntry>(&bought, 1));
    global.gold -= paid;
}

void ob_menubag_loja_oferta_compra::on_draw() {
    draw_self();
    fx::TextStyle style(global.font_medium, platform::HAlign::center, platform::VAlign::middle);
    platform::Rect box;
    // The label is centred on the bounding box rather than on x and y; without a box only the
    // sprite is drawn.
    if (!world().bbox(*this, box)) return;
    draw_text_outline((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2, text("Adquirir") + "  " + string_thousands(price),
                      price > global.gold ? price_red : platform::c_white,
                      price > global.gold ? price_red_outline : dark_grey, 1);
}

// ---- The featured pack ----

void ob_menubag_special_pack::on_create() {
    ob_menubag_ofertas_parent::on_create();
    alpha_brilho = 1;
    set_timer(timer_sparkle, sparkle_first);
    if (is_featured_pack(global.loja_specialpack_id)) image_index = featured_look(global.loja_specialpack_id).frame;
}

void ob_menubag_special_pack::on_step() {
    if (alpha_brilho > 0) alpha_brilho = std::max(0.0, alpha_brilho - flash_fade);
}

void ob_menubag_special_pack::on_alarm(int n) {
    if (n == timer_sparkle) {
        platform::Random& r = world().random();
        double sx = 0, sy = 0;
        switch (r.integer(3)) {
            case 0: sx = r.range(-pack_half_w, -pack_half_w + band), sy = r.range(-pack_half_h, pack_half_h); break;
            case 1: sx = r.range(pack_half_w, pack_half_w + band), sy = r.range(-pack_half_h, pack_half_h); break;
            case 2: sx = r.range(-pack_half_w, pack_half_w), sy = r.range(-pack_half_h, -pack_half_h + band); break;
            default: sx = r.range(-pack_half_w, pack_half_w), sy = r.range(pack_half_h, pack_half_h + band); break;
        }
        create_named("ob_efeito_brilho_3", x + sx, y + sy, depth - 1);
        set_timer(timer_sparkle, sparkle_every);
        return;
    }
    ob_menubag_ofertas_parent::on_alarm(n);
}

// Before the first draw the pack id is 0: nothing is on sale and a press only gives the page back.
void ob_menubag_special_pack::act() {
    // A pack already bought is turned away here as well, so the store isn't asked for it twice.
    if (!is_featured_pack(global.loja_specialpack_id) || global.loja_specialpack_compra == 1) {
        global.menu_layer = menu_layer::top;
        return;
    }
    if (!start_store_purchase(static_cast<int>(global.loja_specialpack_id))) global.menu_layer = menu_layer::top;
}

void ob_menubag_special_pack::on_draw() {
    const double id = global.loja_specialpack_id;
    draw_self();
    if (is_featured_pack(id)) {
        const FeaturedLook look = featured_look(id);
        fx::TextStyle style(global.font_medium, platform::HAlign::center, platform::VAlign::middle);
        draw_text_outline(x, y + 90, text(look.title), platform::c_white, dark_grey, 1);
        if (global.loja_specialpack_compra == 1) {
            fx::draw_like(*this, platform::c_black, 0.2);
            draw_text_outline(x, y + 130, text("Comprado"), platform::c_white, dark_grey, 1);
        } else {
            const std::string regular = store_price_text(look.regular_price);
            draw_text_outline(x, y + 120, regular, platform::c_white, dark_grey, 1);
            // Allows 10 units of width per byte of the price text: 8 bytes give half = 40, a
            // strike 80 wide.
            const double half = double(regular.size()) * 5;
            fx::draw_rect(x - half, y + 119, x + half, y + 121, strike_red, 1);
            draw_text_outline(x, y + 148, store_price_text(static_cast<std::size_t>(id)), platform::c_white,
                              dark_grey, 1);
        }
    }
    // Comes last so that it covers the texts too, at full scale even while the tile is pressed.
    if (alpha_brilho > 0) fx::draw_silhouette(sprite_index, image_index, x, y, 1, 1, platform::c_white, alpha_brilho);
}

}  // namespace game
