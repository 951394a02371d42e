/*
 * Sells gold packs through the store and crystal packs for gold, from tiles that share one press
 * cycle. A click or the gamepad's confirm moves global.menu_layer to second and starts timer_act;
 * when it fires, act() begins the store purchase, or takes the gold and opens a reward window with
 * the crystals. What a tile shows and charges depends on its _id, so set_pack has to run before
 * the tile is pressed or drawn.
 */
#include "shops/bag_store/store_pack_tiles.hpp"

#include <array>
#include <string>

#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "core/text_format.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "items/pickups.hpp"
#include "items/pickups_rewards.hpp"
#include "items/reward_windows.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/menu_layers.hpp"
#include "menus/quick_toast.hpp"
#include "platform/runtime/world.hpp"
#include "shops/bag_store/store_screen.hpp"
#include "shops/purchase/store_purchase.hpp"

namespace game {
namespace {

struct GoldPack {
    double gold;
    int sparkle;
    bool bonus;
};
// Row 0 is pack id 1. sparkle counts the frames between sparkles, so the 50000 pack glitters every
// 10 frames and the 2000 one every 80.
constexpr std::array<GoldPack, 6> gold_packs{{
    {2000, 80, false}, {5000, 60, false}, {9500, 40, false}, {18500, 30, false}, {35000, 20, true}, {50000, 10, true},
}};

struct CrystalPack {
    double price, crystals;
    int sparkle;
};
constexpr std::array<CrystalPack, 4> crystal_packs{{{1200, 2600, 40}, {3000, 6600, 30}, {7500, 16500, 20}, {15000, 33000, 10}}};

template <class Table>
const typename Table::value_type& row(const Table& t, int id) {
    // Ids start at 1: id 4 reads t[3], while 0 or an id past the table falls back to the first
    // row.
    const std::size_t i = id >= 1 && static_cast<std::size_t>(id) <= t.size() ? static_cast<std::size_t>(id - 1) : 0;
    return t[i];
}

constexpr double touch_scale = 0.9, pad_scale = 0.98;
constexpr double sparkle_dx = 60, sparkle_dy = 78;
constexpr platform::Color dark_grey = platform::make_color_rgb(40, 40, 40);
constexpr platform::Color pale_yellow = platform::make_color_rgb(255, 240, 150);
constexpr platform::Color bright_green = platform::make_color_rgb(90, 255, 110);
constexpr platform::Color dark_red = platform::make_color_rgb(120, 20, 20);
constexpr platform::Color price_red = platform::make_color_rgb(253, 83, 58);
constexpr platform::Color price_red_outline = platform::make_color_rgb(98, 43, 43);
constexpr double half_w = 64, half_h = 90;  // the tile's reach from its centre

}  // namespace

void store_pack_tile::on_create() { image_speed = 0; }

void store_pack_tile::set_pack(int id) {
    _id = id;
    // Frames count from 0, so pack 3 shows frame 2.
    image_index = id - 1;
}

// Locking the layer here blocks the other tiles until act() or a window it opens gives it back.
void store_pack_tile::press(double scale) {
    image_xscale = image_yscale = scale;
    play_ui_sound(ui_sound_tap);
    global.menu_layer = menu_layer::second;
    set_timer(timer_act, act_delay);
}

void store_pack_tile::on_left_pressed() {
    if (global.menu_layer == menu_layer::top && !pending()) press(touch_scale);
}

void store_pack_tile::on_step() {
    // The alarm does not re-arm itself; this does, with the period of the pack set by then. It
    // stands before the returns so the sparkles go on under a window.
    if (!timer_running(timer_sparkle)) set_timer(timer_sparkle, sparkle_period());
    if (global.menu_layer != menu_layer::top || global.mostrar_botoes != layout_gamepad || pending()) return;
    if (global.b_hud_confirm == 1 && any_cursor_marks(*this)) press(pad_scale);
}

void store_pack_tile::on_alarm(int n) {
    if (n == timer_sparkle) {
        platform::Random& r = world().random();
        create_named("ob_efeito_brilho_3", x + r.range(-sparkle_dx, sparkle_dx), y + r.range(-sparkle_dy, sparkle_dy), depth - 1);
        return;
    }
    if (n != timer_act) return;
    image_xscale = image_yscale = 1;
    act();
}

// Only feeds the label: act() hands the store the pack id, not an amount.
double ob_menubag_loja_iap_gold::gold() const { return row(gold_packs, _id).gold; }
int ob_menubag_loja_iap_gold::sparkle_period() const { return row(gold_packs, _id).sparkle; }

// The store refuses while offline and then leaves the layer to us; an overlay it made gives it back itself.
void ob_menubag_loja_iap_gold::act() {
    if (!start_store_purchase(_id)) global.menu_layer = menu_layer::top;
}

void ob_menubag_loja_iap_gold::on_draw() {
    draw_self();
    {
        fx::TextStyle style(global.font_large, platform::HAlign::left, platform::VAlign::top);
        draw_text_outline(x - half_w + 8, y - half_h + 6, string_thousands(gold()), pale_yellow, dark_grey, 1.5);
    }
    fx::TextStyle style(global.font_medium, platform::HAlign::center, platform::VAlign::bottom);
    draw_text_outline(x, y + half_h - 8, store_price_text(static_cast<std::size_t>(_id)), platform::c_white,
                      dark_grey, 1);
    // Packs 5 and 6 alone carry the badge.
    if (!row(gold_packs, _id).bonus) return;
    fx::TextStyle badge(global.font_large, platform::HAlign::right, platform::VAlign::top);
    draw_text_outline(x + half_w - 6, y - half_h + 40, "6X", platform::c_white, dark_red, 1.5);
    fx::TextStyle word(global.font_small, platform::HAlign::right, platform::VAlign::top);
    draw_text_outline(x + half_w - 6, y - half_h + 70, text("BÔNUS"), platform::c_white, dark_red, 1);
}

double ob_menubag_loja_cristal::price() const { return row(crystal_packs, _id).price; }
double ob_menubag_loja_cristal::crystals() const { return row(crystal_packs, _id).crystals; }
int ob_menubag_loja_cristal::sparkle_period() const { return row(crystal_packs, _id).sparkle; }

// Gold is tested first. Filling up to the cap exactly is allowed: pack 1 gives 2600, so it passes
// while global.cristal is at most currency_limit - 2600.
std::string crystal_pack_refusal(int id) {
    const CrystalPack& p = row(crystal_packs, id);
    if (global.gold < p.price) return "Gold insuficiente.";
    if (global.cristal + p.crystals > currency_limit) return "Cristais demais para guardar.";
    return "";
}

void ob_menubag_loja_cristal::act() {
    // Checked as the alarm fires, so gold spent since the press counts.
    if (const std::string refusal = crystal_pack_refusal(_id); !refusal.empty()) {
        janela_create_aviso_rapido(refusal);
        global.menu_layer = menu_layer::top;
        return;
    }
    global.gold -= price();
    // The crystals travel in the reward entry; nothing is added to global.cristal here.
    const RewardEntry crystals_entry{platform::kind<ob_item_rec_cristal>(), crystals(), "rec"};
    janela_create_recompensa(*this, std::span<const RewardEntry>(&crystals_entry, 1));
}

void ob_menubag_loja_cristal::on_draw() {
    draw_self();
    {
        fx::TextStyle style(global.font_large, platform::HAlign::left, platform::VAlign::top);
        draw_text_outline(x - half_w + 8, y - half_h + 6, string_thousands(crystals()), bright_green, dark_grey, 1.5);
    }
    // The red price warns of missing gold only; a breach of the cap shows up as a toast after the
    // press.
    const bool dear = price() > global.gold;
    fx::TextStyle style(global.font_medium, platform::HAlign::center, platform::VAlign::bottom);
    draw_text_outline(x, y + half_h - 8, string_thousands(price()), dear ? price_red : platform::c_white,
                      dear ? price_red_outline : dark_grey, 1);
}

}  // namespace game
