/*
 * Sells a chosen quantity of one bag item. open_sell_window creates the window with the item,
 * limit, unit price and opener; build then keeps a copy of the unit price and creates four buttons
 * that carry the window's id. The quantity keys press the same buttons a touch does, and act calls
 * step_quantity, sell or request_close on the window. From then on price holds the running total,
 * which sell pays out as it stands, leaving the stock change to sc_inv_sell_item.
 */
#include "bag/sell_window.hpp"

#include <array>
#include <string>

#include "bag/bag_drawing.hpp"
#include "bag/item_window.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/text_format.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "core/view_fill.hpp"
#include "items/bag.hpp"
#include "menus/gain_toasts.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/menu_layers.hpp"
#include "platform/runtime/world.hpp"

namespace game {

using platform::World;

namespace {

struct SellButtonRow {
    SellButton role;
    double dx, dy;  // from the window's corner
    platform::SpriteName picture;
    const char* label;  // Portuguese source; none for the pictures only
};
// Must stay in the order of SellButton's values, since row_of indexes by the role itself; a row
// out of place would give a button another's picture and label.
const std::array<SellButtonRow, 4> button_rows{{
    {SellButton::less, 56, 76, platform::SpriteName{"sp_janela_item_venda_botao_menos"}, nullptr},
    {SellButton::more, 217, 76, platform::SpriteName{"sp_janela_item_venda_botao_mais"}, nullptr},
    {SellButton::sell, 186, 159, platform::SpriteName{"sp_janela_item_desc_botao_1"}, "Vender"},
    {SellButton::cancel, 34, 159, platform::SpriteName{"sp_janela_item_desc_botao_3"}, "Cancelar"},
}};
const SellButtonRow& row_of(SellButton role) { return button_rows[static_cast<std::size_t>(role)]; }

// The cursor: on the quantity (row 0) or on the button row (row 1, "Cancelar" at 0 and "Vender" at 1).
constexpr double quantity_cursor_x = 157, quantity_cursor_y = 80, quantity_half_w = 90, quantity_half_h = 50;
constexpr double row_cursor_y = 180, row_half_w = 34, row_half_h = 15;
constexpr std::array<double, 2> row_cursor_x{83, 235};
constexpr double text_x = 157, price_y = 36, quant_y = 86;
constexpr double cancel_tint_alpha = 0.4;
constexpr double label_dy = 5;
constexpr platform::Color number_outline = platform::make_color_rgb(79, 60, 36);
constexpr platform::Color cancel_tint = platform::make_color_rgb(255, 0, 0);

// Gives the first match, or null if no such button exists, as before build and after unbuild.
template <class T>
T* first_of_role(SellButton role) {
    T* found = nullptr;
    World::current().for_each<T>([&](T& b) {
        if (!found && b.role() == role) found = &b;
    });
    return found;
}

// Goes through press(), so the button's own rules decide whether a step happens; a missing button
// is ignored.
void press_role(SellButton role) {
    if (sell_window_button* b = first_of_role<sell_window_button>(role)) b->press();
}

void play_tap_once() {
    if (!ui_sound_playing(ui_sound_tap)) play_ui_sound(ui_sound_tap);
}

}  // namespace

ob_janela_item_venda::ob_janela_item_venda()
    : menu_window(Opening{.stack = Stack::over, .layer = menu_layer::item_sub_window,
                          .build_delay = build_delay_frames}) {}

void ob_janela_item_venda::on_create() {
    menu_window::on_create();
    static const platform::SpriteName picture{"sp_janela_item_desc_venda"};
    sprite_index = picture.find(world().sprites());
    quant = 1;
    // Moving down from the quantity first lands on "Vender".
    cursor_posx = 1;
    cursor_posy = 0;
    // Read here, while the selection is still the entry the window was opened for.
    opened_slot = global.item_select_slot;
}

void ob_janela_item_venda::build() {
    // price still holds the unit price at this point; later it becomes the total, and this copy is
    // the amount each step adds or takes off.
    price_calculo = price;
    World& w = world();
    for (const SellButtonRow& r : button_rows) {
        const platform::KindId k = r.role == SellButton::less   ? platform::kind<ob_janela_item_venda_botao_menos>()
                                   : r.role == SellButton::more ? platform::kind<ob_janela_item_venda_botao_mais>()
                                   : r.role == SellButton::sell ? platform::kind<ob_janela_item_venda_botao_vender>()
                                                                : platform::kind<ob_janela_item_venda_botao_cancel>();
        // The id rather than a pointer: act looks the window up again and does nothing if it has
        // gone.
        w.create_depth(k, x + r.dx, y + r.dy, depth - 1,
                       [&](platform::Instance& b) { static_cast<menu_button&>(b).janela = id(); });
    }
    sc_cursor_create(x + quantity_cursor_x, y + quantity_cursor_y, depth - 2, quantity_half_w, quantity_half_h, id());
}

void give_bag_the_layer_without_item_window() {
    const auto* desc = World::current().first<ob_janela_item_desc>();
    // The bag gets the top layer back if the item window is gone, closing or about to close; an
    // open one leaves the layer as it is.
    if (!desc || desc->fechar == 1 || desc->timer_running(menu_window::timer_close)) global.menu_layer = menu_layer::top;
}

void ob_janela_item_venda::unbuild() {
    world().destroy_all(platform::kind<sell_window_button>());
    give_bag_the_layer_without_item_window();
    if (platform::Instance* b = world().find(botao)) b->image_index = 0;
}

void ob_janela_item_venda::step_quantity(int direction) {
    play_ui_sound(ui_sound_tap);
    // quant stays within 1..quant_max and price moves with it. With a unit price of 30: 30 for
    // one, 60 and 90 after two steps up, 60 again after one down. At a limit only the sound plays.
    if (direction > 0 && quant < quant_max) {
        ++quant;
        price += price_calculo;
    } else if (direction < 0 && quant > 1) {
        --quant;
        price -= price_calculo;
    }
}

void ob_janela_item_venda::sell() {
    fx::play(global.sfx_item_venda);
    if (platform::Instance* b = world().find(botao)) b->image_index = 0;
    // The entry opened, whatever the selection has become since.
    global.item_select_slot = opened_slot;
    sc_inv_sell_item(item, quant);
    // price is already the total: 3 at 30 adds 90, with no multiplication here.
    global.gold += price;
    gain_toast_new(Currency::gold, x, y, price);
    request_close();
}

// Row 0 changes the quantity and row 1 chooses a button; choosing only moves the cursor and
// presses neither "Vender" nor "Cancelar".
void ob_janela_item_venda::navigate() {
    const platform::Input& in = world().input();
    const int pad = static_cast<int>(global.maxpads);
    using platform::Key;
    using platform::PadButton;
    const bool up = in.key_pressed(Key::up) || in.pad_pressed(pad, PadButton::pad_up);
    const bool down = in.key_pressed(Key::down) || in.pad_pressed(pad, PadButton::pad_down);
    if (up || down) {
        // There are two rows, so the key sets the row instead of counting; with both pressed, down
        // wins.
        cursor_posy = down ? 1 : 0;
        play_tap_once();
    }
    if (cursor_posy == 1) {
        const bool left = in.key_pressed(Key::left) || in.pad_pressed(pad, PadButton::pad_left);
        const bool right = in.key_pressed(Key::right) || in.pad_pressed(pad, PadButton::pad_right);
        if (left || right) {
            cursor_posx = right ? 1 : 0;
            play_tap_once();
        }
    } else {
        // A held d-pad steps every time the button's press is free again; a key steps once per press.
        if (in.pad_held(pad, PadButton::pad_left) || in.key_pressed(Key::left)) press_role(SellButton::less);
        if (in.pad_held(pad, PadButton::pad_right) || in.key_pressed(Key::right)) press_role(SellButton::more);
    }
    // Placed even without input, so the cursor also follows the window if that moves.
    place_cursor();
}

void ob_janela_item_venda::place_cursor() {
    ob_cursor* c = cursor_of(id());
    if (!c) return;
    if (cursor_posy == 0) {
        c->x = x + quantity_cursor_x;
        c->y = y + quantity_cursor_y;
        sc_cursor_size(quantity_half_w, quantity_half_h, id());
    } else {
        c->x = x + row_cursor_x[cursor_posx > 0 ? 1 : 0];
        c->y = y + row_cursor_y;
        sc_cursor_size(row_half_w, row_half_h, id());
    }
}

void ob_janela_item_venda::on_step() {
    menu_window::on_step();
    // No input is taken before the content is shown or once closing has begun.
    if (texto != 1 || fechar == 1) return;
    navigate();
    const platform::Input& in = world().input();
    // The pad button closes whatever the layer; backspace also needs this window's layer and no
    // touch held.
    if (in.pad_pressed(static_cast<int>(global.maxpads), platform::PadButton::face2)) {
        request_close();
    } else if (global.menu_layer == menu_layer::item_sub_window && in.key_pressed(platform::Key::backspace) &&
               !in.touch_held(0)) {
        request_close();
    }
}

void ob_janela_item_venda::on_draw() {
    fill_view(platform::c_black, dimming_alpha);
    draw_self();
    if (texto != 1) return;
    const BagText look{.font = global.font_medium, .halign = platform::HAlign::center, .colour = platform::c_white,
                       .outline = number_outline, .outline_size = 1};
    bag_draw_text(x + text_x, y + price_y, string_thousands(price), look);
    bag_draw_text(x + text_x, y + quant_y, whole(quant), look);
}

void sell_window_button::on_create() {
    menu_button::on_create();
    sprite_index = row_of(role_).picture.find(world().sprites());
    layer = menu_layer::item_sub_window;
    silent = true;
}

void sell_window_button::act() {
    // With dynamic_cast an id that names some other kind is treated like a missing window.
    auto* w = dynamic_cast<ob_janela_item_venda*>(world().find(janela));
    if (!w) return;
    switch (role_) {
        case SellButton::less: w->step_quantity(-1); break;
        case SellButton::more: w->step_quantity(+1); break;
        case SellButton::sell: w->sell(); break;
        case SellButton::cancel:
            play_ui_sound(ui_sound_close);
            w->request_close();
            break;
    }
}

void sell_window_button::on_draw() {
    draw_self();
    const char* label = row_of(role_).label;
    if (!label) return;
    // An invalid sprite gives null: then no tint is drawn and the width counts as 0, so the label
    // centres on x.
    const platform::SpriteInfo* s =
        world().sprites().valid(sprite_index) ? &world().sprites().info(sprite_index) : nullptr;
    // A red tint over the picture already drawn and under the label. The modulo keeps the frame in
    // range: 5 on a picture of 4 frames gives 1.
    if (role_ == SellButton::cancel && s && s->texture != platform::no_texture)
        world().renderer().draw_texture_silhouette(s->texture, static_cast<int>(image_index) % s->frames, s->width,
                                                   s->height, s->origin_x, s->origin_y, x - world().draw_origin_x(),
                                                   y - world().draw_origin_y(), 1, 1, cancel_tint, cancel_tint_alpha);
    const double w = s ? s->width : 0;
    bag_draw_text(x + w / 2, y + label_dy, text(label),
                  BagText{.font = global.font_medium, .halign = platform::HAlign::center,
                          .colour = platform::c_white, .outline = button_outline, .outline_size = 1});
}

bool open_sell_window(double x, double y, double depth, platform::InstanceId opener, platform::KindId item,
                      double quant_max, double unit_price) {
    // Refuses before anything is created. A limit of 1 still opens, and then the quantity can't
    // leave 1.
    if (item == platform::no_kind || quant_max < 1) return false;
    // on_create touches none of these four fields, and build, which copies price, runs only after
    // the opening delay.
    World::current().create_depth<ob_janela_item_venda>(x, y, depth, [&](platform::Instance& i) {
        auto& w = static_cast<ob_janela_item_venda&>(i);
        w.item = item;
        w.quant_max = quant_max;
        w.price = unit_price;
        w.botao = opener;
    });
    return true;
}

void register_sell_window_kinds(platform::KindRegistry& reg) {
    reg.add<ob_janela_item_venda, ob_render>("ob_janela_item_venda");
    // Registered first, as the parent of the four below, so unbuild's destroy_all on it reaches
    // them all.
    reg.add<sell_window_button, ob_render>("sell_window_button").not_nameable();
    reg.add<ob_janela_item_venda_botao_menos, sell_window_button>("ob_janela_item_venda_botao_menos");
    reg.add<ob_janela_item_venda_botao_mais, sell_window_button>("ob_janela_item_venda_botao_mais");
    reg.add<ob_janela_item_venda_botao_vender, sell_window_button>("ob_janela_item_venda_botao_vender");
    reg.add<ob_janela_item_venda_botao_cancel, sell_window_button>("ob_janela_item_venda_botao_cancel");
}

}  // namespace game
