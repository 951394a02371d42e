/*
 * Sells chests in three stages: a tile opens the window, the window creates a buy and a cancel
 * button, and the buy button checks the gold, starts the opening and takes the price. The chest's
 * identity is passed along as _id at each stage. The shared menu layer decides who may take input:
 * second while the window waits, running while a purchase is under way, top once the window
 * closes. Button presses act after a delay, so a press and its effect happen in different steps.
 */
#include "shops/bag_store/chest_shop.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "core/draw_text.hpp"
#include "core/draw_text_outline.hpp"
#include "core/draw_text_state.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/effects_objects.hpp"
#include "core/text_format.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "menus/menu_layers.hpp"
#include "menus/quick_toast.hpp"
#include "platform/runtime/world.hpp"
#include "shops/bag_store/chest_opening.hpp"
#include "shops/bag_store/store_screen.hpp"

namespace game {
namespace {

constexpr platform::Color dark_grey = platform::make_color_rgb(40, 40, 40);
constexpr platform::Color text_grey = platform::make_color_rgb(58, 58, 58);
constexpr platform::Color price_red = platform::make_color_rgb(253, 83, 58);
constexpr platform::Color price_red_outline = platform::make_color_rgb(98, 43, 43);

// The texts are fixed and do not read the loot table: quantities and ranks changed in
// chest_loot.cpp must be changed here too. chance_ranks picks the icon background beside each line
// of chances.
struct ChestTexts {
    const char* tile_title;
    const char* window_title;
    const char* crystals;
    const char* material;  // says the quantity the opening gives
    std::array<const char*, 3> chances;
    std::array<double, 3> chance_ranks;
    const char* picture;
};
// Portuguese sources, top to bottom.
constexpr std::array<ChestTexts, 2> chest_texts{{
    {"Baú especial", "Baú especial", "500 Cristais", "5x Material Raro",
     {"65% Equipamento raro", "30% Equipamento supremo", "5% Equipamento épico"}, {2, 3, 4}, "sp_menubag_bau_normal"},
    {"Baú Lendário", "Báu lendário", "2000 Cristais", "10x Material Supremo",
     {"65% Equipamento supremo", "30% Equipamento épico", "5% Equipamento Lendário"}, {3, 4, 5}, "sp_menubag_bau_gold"},
}};
const ChestTexts& texts_of(Chest c) { return chest_texts[static_cast<std::size_t>(c)]; }

void draw_text_colour(double x, double y, const std::string& s, platform::Color c) {
    // The former colour is put back, so callers need not set it again after each line.
    const platform::Color kept = draw_state.colour;
    draw_set_colour(c);
    draw_text(x, y, s);
    draw_set_colour(kept);
}

constexpr double window_dx = 221, window_dy = 21;
constexpr double buy_dx = 407, cancel_dx = 234, buttons_dy = 363;
constexpr double grow = 0.1, shrink = 0.2, button_scale = 0.95;
constexpr int gold_sparkle_first = 30, gold_sparkle_every = 10;

void draw_price_text(double x, double y, double price) {
    // The same comparison as in chest_refusal, so red means a refusal. With 2000 gold a price of
    // 2000 is white and can be paid.
    const bool dear = price > global.gold;
    fx::TextStyle style(global.font_medium, platform::HAlign::center, platform::VAlign::middle);
    draw_text_outline(x, y, string_thousands(price), dear ? price_red : platform::c_white,
                      dear ? price_red_outline : dark_grey, 1);
}

}  // namespace

ChestPromise chest_promise(Chest chest) { return {texts_of(chest).crystals, texts_of(chest).material}; }

// An empty string means the chest can be bought.
std::string chest_refusal(Chest chest) { return chest_price(chest) > global.gold ? "Gold insuficiente." : ""; }

// ---- Tiles ----

void store_chest_tile::act() {
    platform::World& w = world();
    const auto* screen = w.first<ob_menubag_aba_loja>();
    // Without a shop screen the window is placed relative to the tile instead, just in front of
    // it.
    const double sx = screen ? screen->x : x, sy = screen ? screen->y : y;
    const double d = screen ? screen->depth - 3 : depth - 1;
    // Read into a local so that the lambda holds the value and not the tile.
    const Chest c = chest();
    w.create_depth<ob_menubag_loja_janela_bau>(sx + window_dx, sy + window_dy, d, [c](platform::Instance& made) {
        static_cast<ob_menubag_loja_janela_bau&>(made)._id = c;
    });
}

void store_chest_tile::on_draw() {
    draw_self();
    fx::TextStyle style(global.font_medium, platform::HAlign::center, platform::VAlign::middle);
    draw_text_outline(x, y - 80, text(texts_of(chest()).tile_title), platform::c_white, dark_grey, 1);
    draw_price_text(x, y + 80, price());
}

void ob_menubag_loja_bau_normal::on_create() {
    store_chest_tile::on_create();
    image_index = 0;
}

void ob_menubag_loja_bau_gold::on_create() {
    store_chest_tile::on_create();
    // Set after the base on_create, so the gold frame is the one that stands.
    image_index = 1;
    set_timer(timer_sparkle, gold_sparkle_first);
}

void ob_menubag_loja_bau_gold::on_alarm(int n) {
    if (n == timer_sparkle) {
        platform::Random& r = world().random();
        if (platform::Instance* s = fx::create(platform::kind<ob_efeito_brilho>(), x + r.range(-50, 50), y + r.range(-31, 31), depth - 1))
            s->sprite_index = fx::sprite("sp_efeito_brilho_2");
        // The timer is set again each time: the first sparkle comes after 30 steps, the following
        // ones every 10.
        set_timer(timer_sparkle, gold_sparkle_every);
        return;
    }
    // Other alarms belong to the base; without this call the tile would lose them.
    store_chest_tile::on_alarm(n);
}

// ---- The window ----

void ob_menubag_loja_janela_bau::on_create() {
    // The window's buttons accept presses only on this layer.
    global.menu_layer = menu_layer::second;
    // Starts nearly flat and grows by 0.1 a step, reaching full height after about nine steps.
    image_yscale = 0.1;
    play_ui_sound(ui_sound_window);
    set_timer(timer_buttons, buttons_after);
}

void ob_menubag_loja_janela_bau::on_step() {
    if (fechar == 1) {
        image_yscale -= shrink;
        image_alpha -= shrink;
        // The test is for below 0, so from full alpha the window lasts about six steps of 0.2.
        if (image_alpha < 0) world().destroy(*this);
        // Leaving here keeps the growth below from working against the shrinking.
        return;
    }
    image_yscale = std::min(1.0, image_yscale + grow);
}

void ob_menubag_loja_janela_bau::on_alarm(int n) {
    platform::World& w = world();
    if (n == timer_buttons) {
        const Chest c = _id;
        // The cast is to the buttons' common base, so one initialiser serves both.
        auto init = [c](platform::Instance& made) { static_cast<store_chest_button&>(made)._id = c; };
        w.create_depth<ob_menubag_bau_botao_compra>(x + buy_dx, y + buttons_dy, depth - 1, init);
        w.create_depth<ob_menubag_bau_botao_cancel>(x + cancel_dx, y + buttons_dy, depth - 1, init);
        // Lets on_draw show the contents, which therefore appear together with the buttons.
        texto = 1;
    }
    if (n == timer_close) {
        // The buttons go at once, while the window itself is still fading in on_step.
        w.destroy_all(platform::kind<ob_menubag_bau_botao_compra>());
        w.destroy_all(platform::kind<ob_menubag_bau_botao_cancel>());
        w.destroy_all(platform::kind<ob_bau_ani_bau_parent>());
        texto = 0;
        fechar = 1;
        play_ui_sound(ui_sound_close);
        // Input returns to the page already during the fade, not when the window is destroyed.
        global.menu_layer = menu_layer::top;
    }
}

void ob_menubag_loja_janela_bau::on_draw() {
    const platform::View& v = world().view();
    // The dimming is tied to the window's alpha and fades out with it.
    fx::draw_rect(v.x, v.y, v.x + v.w, v.y + v.h, platform::c_black, 0.8 * image_alpha);
    draw_self();
    if (texto != 1) return;
    const ChestTexts& t = texts_of(_id);
    draw_sprite_ext(fx::sprite(t.picture), 0, x + 130, y + 200, 1, 1, 0, platform::c_white, 1);
    {
        fx::TextStyle title(global.font_large, platform::HAlign::center, platform::VAlign::middle);
        draw_text_outline(x + 290, y + 40, text(t.window_title), platform::c_white, dark_grey, 1.5);
    }
    fx::TextStyle style(global.font_medium, platform::HAlign::left, platform::VAlign::middle);
    const char* lines[] = {"Garantido:", t.crystals, t.material, "1x Equpamento*", "*Raridade chances:"};
    double ly = y + 90;
    for (const char* line : lines) {
        draw_text_colour(x + 260, ly, text(line), text_grey);
        ly += 30;
    }
    // ly carries on from the five lines above, so the chances stand at y + 240, 270 and 300.
    for (std::size_t i = 0; i < t.chances.size(); ++i, ly += 30) {
        // The conversion to int matters: rank 2 gives a name ending in r2, while a double would be
        // written as 2.000000.
        draw_sprite_ext(fx::sprite("sp_item_icon_fundo_r" + std::to_string(int(t.chance_ranks[i]))), 0, x + 270, ly, 0.4,
                        0.4, 0, platform::c_white, 1);
        draw_text_colour(x + 290, ly, text(t.chances[i]), text_grey);
    }
}

// ---- Its buttons ----

void store_chest_button::on_create() {
    image_speed = 0;
    // The button cannot be pressed until this timer has run.
    set_timer(timer_ready, 1);
}

void store_chest_button::on_left_pressed() {
    // press blocks a second press while the first is still waiting to act.
    if (pode_apertar != 1 || press == 1 || global.menu_layer != menu_layer::second) return;
    press = 1;
    image_xscale = image_yscale = button_scale;
    // pressed() runs at once, act() only after the delay.
    pressed();
    set_timer(timer_act, act_delay);
}

void store_chest_button::on_alarm(int n) {
    if (n == timer_ready) pode_apertar = 1;
    if (n != timer_act) return;
    press = 0;
    image_xscale = image_yscale = 1;
    act();
}

// Leaving the second layer during the delay keeps the cancel button from being pressed while a
// purchase is pending.
void ob_menubag_bau_botao_compra::pressed() { global.menu_layer = menu_layer::running; }

void ob_menubag_bau_botao_compra::act() {
    // Gold is checked when the button acts, not when it is pressed, so the price taken below never
    // exceeds what is there.
    if (const std::string refusal = chest_refusal(_id); !refusal.empty()) {
        janela_create_aviso_rapido(refusal);
        // Undoes what pressed() set; otherwise neither button would respond again after a refusal.
        global.menu_layer = menu_layer::second;
        return;
    }
    // The window stays open under the opening, and its presence is how the sequence knows to
    // return to the second layer.
    start_chest_opening(_id, 1);
    global.gold -= chest_price(_id);
}

void ob_menubag_bau_botao_compra::on_draw() {
    draw_self();
    draw_price_text(x, y, chest_price(_id));
}

void ob_menubag_bau_botao_cancel::on_create() {
    store_chest_button::on_create();
    // Frame 1 of the sprite shared with the buy button.
    image_index = 1;
}

void ob_menubag_bau_botao_cancel::act() {
    // The window does the closing in its own alarm, since that destroys this button as well.
    world().for_each<ob_menubag_loja_janela_bau>(
        [](ob_menubag_loja_janela_bau& w) { w.set_timer(ob_menubag_loja_janela_bau::timer_close, 1); });
}

void ob_menubag_bau_botao_cancel::on_draw() {
    draw_self();
    fx::TextStyle style(global.font_medium, platform::HAlign::center, platform::VAlign::middle);
    draw_text_outline(x, y, text("Cancelar"), platform::c_white, dark_grey, 1);
}

}  // namespace game
