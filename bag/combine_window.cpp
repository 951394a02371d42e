/*
 * Trades amounts of two materials for a third in two stages: a window that judges the trade and an
 * animation that carries it out. Opening copies the selected item, its recipe and the held amounts
 * into the window, and combine_check() turns them into flags that both on_draw() and confirm()
 * read. The buttons find their window through janela. An accepted confirm() hands the item and
 * recipe to the animation, which holds global.menu_layer at blocking from its creation until its
 * third step, so the bag changes with the menus locked.
 */
#include "bag/combine_window.hpp"

#include <array>
#include <string>

#include "bag/bag_drawing.hpp"
#include "bag/dismantle_window.hpp"
#include "bag/item_buttons.hpp"
#include "bag/item_sub_windows.hpp"
#include "bag/item_window.hpp"
#include "bag/menubag.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "core/view_fill.hpp"
#include "items/bag.hpp"
#include "items/catalogue.hpp"
#include "menus/collect_toast.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/menu_layers.hpp"
#include "menus/quick_toast.hpp"
#include "platform/runtime/world.hpp"

namespace game {

using platform::World;

namespace {

constexpr double cancel_dx = 36, confirm_dx = 188, buttons_dy = 226;
// Each cursor offset is its button's offset plus 49: 36 gives 85 for cancel and 188 gives 237 for
// confirm. The index follows cursor_posx, 0 for cancel and 1 for confirm, so moving a button means
// changing its entry here too.
constexpr std::array<double, 2> cursor_dx{85, 237};
constexpr double cursor_dy = 247, cursor_half_w = 35, cursor_half_h = 10;
constexpr double dimming_alpha = 0.3, veil_alpha = 0.4;
constexpr double title_x = 160, title_y = 14, slots_y = 90, count_dy = 40;
constexpr std::array<double, 3> slot_dx{40, 120, 240};
constexpr double arrow_dx = 190;

}  // namespace

// Works out the entries in use once the ingredients leave, without touching the bag. With 30 of 30
// entries used, holding 5 and needing 5 of the first item brings room to 29, so the result fits.
// Holding 6 leaves room at 30, and 30 >= 30 sets sem_slot, unless the result is already held,
// which takes one off as well.
CombineCheck combine_check(const ItemRecipe& recipe, const CombineHeld& held, double item_slot,
                           double item_slot_max) {
    CombineCheck c;
    double room = item_slot;
    if (held.first - recipe.first_quant <= 0) room -= 1;
    if (held.second - recipe.second_quant <= 0) room -= 1;
    if (held.result > 0) room -= 1;
    c.sem_slot = room >= item_slot_max;
    c.first_short = held.first < recipe.first_quant;
    c.second_short = held.second < recipe.second_quant;
    c.sem_material = c.first_short || c.second_short;
    return c;
}

ob_janela_item_combinar::ob_janela_item_combinar()
    : menu_window(Opening{.stack = Stack::over, .layer = menu_layer::item_sub_window,
                          .build_delay = build_delay_frames}) {}

void ob_janela_item_combinar::on_create() {
    menu_window::on_create();
    static const platform::SpriteName picture{"sp_janela_item_desc_desmontar"};
    sprite_index = picture.find(world().sprites());
    cursor_posx = 1;
    item_1 = global.item_select;
    if (const ItemDefinition* def = item_definition(item_1)) recipe = def->recipe;
    // The order matters: the recipe names the second and third items to count, and the check needs
    // both recipe and counts. Without a definition the recipe keeps its defaults.
    held = {sc_inv_item_quant_check(item_1), sc_inv_item_quant_check(recipe.second),
            sc_inv_item_quant_check(recipe.result)};
    check = combine_check(recipe, held, global.item_slot, global.item_slot_max);
}

void ob_janela_item_combinar::build() {
    make_choice_buttons<ob_janela_combinar_botao_cancel, ob_janela_combinar_confirmar>(*this, cancel_dx, confirm_dx,
                                                                                      buttons_dy);
    sc_cursor_create(x + cursor_dx[1], y + cursor_dy, depth - 2, cursor_half_w, cursor_half_h, id());
}

void ob_janela_item_combinar::unbuild() {
    world().destroy_all(platform::kind<combine_window_button>());
    // act_combine() put the item window's button on image 1 when this window opened, and it goes
    // back to image 0 here.
    if (platform::Instance* b = world().first<ob_janela_item_desc_botao_combinar>()) b->image_index = 0;
}

void ob_janela_item_combinar::confirm() {
    // The full bag is tested first, so its toast is the one shown when both refusals apply. Either
    // way the window stays open.
    if (check.sem_slot) {
        janela_create_aviso_rapido(text("Mochila cheia."));
        return;
    }
    if (check.sem_material) {
        janela_create_aviso_rapido(text("Material insuficiente."));
        return;
    }
    World& w = world();
    const ob_menubag* bag = w.first<ob_menubag>();
    // The animation gets its own copy of the item and recipe because it works on later frames,
    // when this window is closing and may no longer exist.
    w.create<ob_item_combina_animacao>(bag ? bag->x : x, bag ? bag->y : y, "MENU_3", [&](platform::Instance& i) {
        auto& a = static_cast<ob_item_combina_animacao&>(i);
        a.item_1 = item_1;
        a.recipe = recipe;
    });
    request_close();
    if (ob_janela_item_desc* desc = w.first<ob_janela_item_desc>()) desc->request_close();
    fx::play(global.sfx_item_broken);
}

void ob_janela_item_combinar::on_step() {
    menu_window::on_step();
    if (texto != 1 || fechar == 1) return;
    sc_cursor_mov_x(cursor_posx, 0, 1);
    if (ob_cursor* c = cursor_of(id())) {
        c->x = x + cursor_dx[cursor_posx > 0 ? 1 : 0];
        c->y = y + cursor_dy;
    }
    if (global.b_hud_cancel == 1) request_close();
}

void ob_janela_item_combinar::on_draw() {
    fill_view(platform::c_black, dimming_alpha);
    draw_self();
    if (texto != 1) return;
    bag_draw_text(x + title_x, y + title_y, text("Combinar materiais"),
                  BagText{.font = global.font_large, .halign = platform::HAlign::center, .colour = platform::c_white,
                          .outline = button_outline, .outline_size = 1});
    const BagText count{.font = global.font_small, .halign = platform::HAlign::center, .colour = platform::c_white,
                        .outline = button_outline, .outline_size = 1};
    struct Slot {
        platform::KindId key;
        double quant;
        bool shows_quant, veiled;
    };
    // An ingredient's amount shows when above 0, the result's when above 1. The result is veiled
    // when either ingredient is short; a full bag leaves no mark here and comes out as the toast
    // in confirm().
    const std::array<Slot, 3> slots{{
        {item_1, recipe.first_quant, recipe.first_quant > 0, check.first_short},
        {recipe.second, recipe.second_quant, recipe.second_quant > 0, check.second_short},
        {recipe.result, recipe.result_quant, recipe.result_quant > 1, check.sem_material},
    }};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Slot& s = slots[i];
        const double sx = x + slot_dx[i], sy = y + slots_y;
        const platform::SpriteId picture = item_picture(s.key);
        draw_sprite_ext(picture, 0, sx, sy, 1, 1, 0, platform::c_white, 1);
        if (s.veiled) fx::draw_silhouette(picture, 0, sx, sy, 1, 1, platform::c_black, veil_alpha);
        if (s.shows_quant) bag_draw_text(sx, sy + count_dy, whole(s.quant), count);
    }
    bag_draw_text(x + arrow_dx, y + slots_y, ">", count);
}

void combine_window_button::on_create() {
    choice_button::on_create();
    layer = menu_layer::item_sub_window;
}

void combine_window_button::act() {
    auto* w = dynamic_cast<ob_janela_item_combinar*>(world().find(janela));
    if (!w) return;
    if (confirms()) {
        w->confirm();
    } else {
        play_ui_sound(ui_sound_close);
        w->request_close();
    }
}

void ob_item_combina_animacao::on_create() { global.menu_layer = menu_layer::blocking; }

// The counter rises first, so the first step sees 1. The ingredients leave one frame before the
// result arrives, which frees the entries that combine_check() counted on.
void ob_item_combina_animacao::on_step() {
    ++frame;
    if (frame == 1) {
        sc_inv_remove_item(item_1, recipe.first_quant);
        sc_inv_remove_item(recipe.second, recipe.second_quant);
    } else if (frame == 2) {
        sc_inv_add_item(recipe.result, recipe.result_quant, 1, 0);
        sc_inv_organiza_item();
        const ItemDefinition* def = item_definition(recipe.result);
        sc_janela_item_colect_draw(material_title(recipe.result), item_picture(recipe.result), def ? def->rank : 1,
                                   recipe.result_quant, "mate");
    } else if (frame >= 3) {
        global.menu_layer = menu_layer::top;
        world().destroy(*this);
    }
}

void ob_item_combina_animacao::on_draw() { fill_view(platform::c_black, 1); }

// Tests the same global.item_select that on_create() reads, so the window opens on an item with a
// definition. The returned value tells act_combine() whether to switch its button's image.
bool open_combine_window(double x, double y, double depth) {
    const ItemDefinition* def = item_definition(global.item_select);
    if (!def || !def->combinar) return false;
    World::current().create_depth<ob_janela_item_combinar>(x, y, depth);
    return true;
}

void register_combine_window_kinds(platform::KindRegistry& reg) {
    reg.add<ob_janela_item_combinar, ob_render>("ob_janela_item_combinar");
    reg.add<combine_window_button, ob_render>("combine_window_button").not_nameable();
    reg.add<ob_janela_combinar_confirmar, combine_window_button>("ob_janela_combinar_confirmar");
    reg.add<ob_janela_combinar_botao_cancel, combine_window_button>("ob_janela_combinar_botao_cancel");
    reg.add<ob_item_combina_animacao, ob_render>("ob_item_combina_animacao");
}

}  // namespace game
