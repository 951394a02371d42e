/*
 * Turns one bag entry into a number of fragments, and supplies the picture and title lookups that
 * the combine window uses as well. The window remembers the entry's slot at opening, and
 * dismantle() looks the entry up again on confirming, so nothing is taken if it has gone.
 * dismantle_yield() settles the kind, rank and number of fragments from the definition and level.
 * The buttons reach the window through janela, and a successful confirm closes both this window
 * and the item window.
 */
#include "bag/dismantle_window.hpp"

#include <algorithm>
#include <string>

#include "bag/bag_drawing.hpp"
#include "bag/item_buttons.hpp"
#include "bag/item_sub_windows.hpp"
#include "bag/item_window.hpp"
#include "bag/sell_window.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/rounding.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "core/view_fill.hpp"
#include "items/bag.hpp"
#include "items/catalogue.hpp"
#include "items/item_icon_rules.hpp"
#include "menus/collect_toast.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/menu_layers.hpp"
#include "platform/runtime/world.hpp"

namespace game {

using platform::World;

namespace {

constexpr double cancel_dx = 36, confirm_dx = 188, buttons_dy = 226;
constexpr std::array<double, 2> cursor_dx{85, 237};
constexpr double cursor_dy = 247, cursor_half_w = 35, cursor_half_h = 10;
constexpr double dimming_alpha = 0.3, cancel_tint_alpha = 0.4;
constexpr double title_x = 160, title_y = 14, piece_x = 70, fragment_x = 210, icons_y = 90;
constexpr double text_x = 20, text_y = 150, wrap_width = 289, line_sep = 20;
constexpr platform::Color text_grey = platform::make_color_rgb(220, 220, 220);
constexpr platform::Color cancel_tint = platform::make_color_rgb(255, 0, 0);

// Fragment ranks by piece rank: 1 -> 1, 2 -> 2, 3 and above -> 3.
constexpr int top_fragment_rank = 3;

}  // namespace

// Drops the first three characters of the kind's name and puts sp_ before the rest, so ob_abc
// looks for sp_abc. An unknown key or a name of three characters or fewer gives no_sprite.
platform::SpriteId item_picture(platform::KindId key) {
    const ItemDefinition* def = item_definition(key);
    return def && def->name.size() > 3 ? fx::sprite("sp_" + def->name.substr(3)) : platform::no_sprite;
}

std::string material_title(platform::KindId key) {
    const ItemDefinition* def = item_definition(key);
    if (!def) return "";
    const auto& names = global.item_mate_name;
    // The negative test comes before the cast because an unsigned index cannot hold a negative id.
    // An id outside the table falls back to the kind's name.
    return def->item_id >= 0 && static_cast<std::size_t>(def->item_id) < names.size()
               ? names[static_cast<std::size_t>(def->item_id)]
               : def->name;
}

// A rank of 0 becomes 1 and a rank of 5 becomes 3, so the fragment lookup gets a rank from 1 to 3.
// The count grows by one for every two levels: lv 0 gives 1 and lv 4 gives 4 / 2 + 1 = 3.
DismantleYield dismantle_yield(const ItemDefinition& def, double lv) {
    DismantleYield y;
    y.fragment_rank = std::clamp(def.rank, 1, top_fragment_rank);
    y.fragment = upgrade_fragment(def.atri_tipo, y.fragment_rank);
    y.count = round_nearest(lv / 2 + 1);
    return y;
}

ob_janela_item_desmontar::ob_janela_item_desmontar()
    : menu_window(Opening{.stack = Stack::over, .layer = menu_layer::item_sub_window,
                          .build_delay = build_delay_frames}) {}

void ob_janela_item_desmontar::on_create() {
    menu_window::on_create();
    static const platform::SpriteName picture{"sp_janela_item_desc_desmontar"};
    sprite_index = picture.find(world().sprites());
    cursor_posx = 1;
    // Kept apart from global.item_select_slot so that dismantle() can still name the opened entry
    // if the selected slot changes meanwhile.
    opened_slot = global.item_select_slot;
}

void ob_janela_item_desmontar::build() {
    make_choice_buttons<ob_janela_desmontar_botao_cancel, ob_janela_desmontar_confirmar>(*this, cancel_dx, confirm_dx,
                                                                                        buttons_dy);
    sc_cursor_create(x + cursor_dx[1], y + cursor_dy, depth - 2, cursor_half_w, cursor_half_h, id());
}

void ob_janela_item_desmontar::unbuild() {
    world().destroy_all(platform::kind<dismantle_window_button>());
    give_bag_the_layer_without_item_window();
    // Undoes the image 1 that act_dismantle() set on the item window's button.
    if (platform::Instance* b = world().first<ob_janela_item_desc_botao_desmontar>()) b->image_index = 0;
}

void ob_janela_item_desmontar::dismantle() {
    const ItemDefinition* def = item_definition(global.item_select);
    const BagSlot* entry = nullptr;
    // Entries run from 1 to bag_table_size inclusive. Both item and slot must match, because
    // copies of one piece share the item and may differ in level.
    for (std::size_t i = 1; i <= bag_table_size && !entry; ++i)
        if (global.item[i].item == global.item_select && global.item[i].slot == opened_slot) entry = &global.item[i];
    if (!def || !entry) return;
    const DismantleYield y = dismantle_yield(*def, entry->lv);
    // A piece without a known fragment stops here, before the bag is touched.
    if (!item_definition(y.fragment)) return;
    sc_janela_item_colect_draw(material_title(y.fragment), item_picture(y.fragment), y.fragment_rank, y.count, "mate");
    // The yield is worked out before this point because entry points into the bag table, which the
    // removal may rewrite. The slot is put back so that the selection names the opened copy, and
    // the piece leaves before the fragments come in.
    global.item_select_slot = opened_slot;
    sc_inv_sell_item(global.item_select, 1);
    sc_inv_add_item(y.fragment, y.count, 1, 0);
    request_close();
    if (ob_janela_item_desc* desc = world().first<ob_janela_item_desc>()) desc->request_close();
    fx::play(global.sfx_item_broken);
}

void ob_janela_item_desmontar::on_step() {
    menu_window::on_step();
    if (texto != 1 || fechar == 1) return;
    const platform::Input& in = world().input();
    const int pad = static_cast<int>(global.maxpads);
    sc_cursor_mov_x(cursor_posx, 0, 1);
    if (ob_cursor* c = cursor_of(id())) {
        c->x = x + cursor_dx[cursor_posx > 0 ? 1 : 0];
        c->y = y + cursor_dy;
    }
    if (in.pad_pressed(pad, platform::PadButton::face2)) request_close();
}

void ob_janela_item_desmontar::on_draw() {
    fill_view(platform::c_black, dimming_alpha);
    draw_self();
    const ItemDefinition* def = item_definition(global.item_select);
    if (texto != 1 || !def) return;
    bag_draw_text(x + title_x, y + title_y, text("Desmontar equipamento"),
                  BagText{.font = global.font_large, .halign = platform::HAlign::center, .colour = platform::c_white,
                          .outline = button_outline, .outline_size = 1});
    draw_sprite_ext(item_picture(def->key), 0, x + piece_x, y + icons_y, 1, 1, 0, platform::c_white, 1);
    // The level of 1 is a filler: the fragment depends on the attribute and rank alone, and the
    // count is not used. A piece with no main attribute shows no second picture.
    if (const platform::KindId fragment = dismantle_yield(*def, 1).fragment; fragment != platform::no_kind)
        draw_sprite_ext(item_picture(fragment), 0, x + fragment_x, y + icons_y, 1, 1, 0, platform::c_white, 1);
    bag_draw_wrapped(x + text_x, y + text_y,
                     text("Destrua este equipamento para ganhar pedras de melhorias. deseja continuar?"), wrap_width,
                     line_sep, BagText{.font = global.font_medium, .colour = text_grey});
}

void dismantle_window_button::on_create() {
    choice_button::on_create();
    layer = menu_layer::item_sub_window;
}

// Its presses count at any layer: it takes the layer of the moment before the press rule looks.
void dismantle_window_button::on_step() {
    layer = global.menu_layer;
    menu_button::on_step();
}

// A pointer press comes through its own handler and not through on_step(), so the layer is
// refreshed here as well.
void dismantle_window_button::on_left_pressed() {
    layer = global.menu_layer;
    menu_button::on_left_pressed();
}

void dismantle_window_button::act() {
    auto* w = dynamic_cast<ob_janela_item_desmontar*>(world().find(janela));
    if (!w) return;
    if (confirms()) {
        w->dismantle();
    } else {
        play_ui_sound(ui_sound_close);
        w->request_close();
    }
}

void dismantle_window_button::draw_overlay() const {
    if (!confirms() && world().sprites().valid(sprite_index))
        fx::draw_silhouette(sprite_index, image_index, x, y, 1, 1, cancel_tint, cancel_tint_alpha);
}

// Opening needs just a known item; whether it yields a fragment is settled in dismantle().
bool open_dismantle_window(double x, double y, double depth) {
    if (!item_definition(global.item_select)) return false;
    World::current().create_depth<ob_janela_item_desmontar>(x, y, depth);
    return true;
}

void register_dismantle_window_kinds(platform::KindRegistry& reg) {
    reg.add<ob_janela_item_desmontar, ob_render>("ob_janela_item_desmontar");
    reg.add<dismantle_window_button, ob_render>("dismantle_window_button").not_nameable();
    reg.add<ob_janela_desmontar_confirmar, dismantle_window_button>("ob_janela_desmontar_confirmar");
    reg.add<ob_janela_desmontar_botao_cancel, dismantle_window_button>("ob_janela_desmontar_botao_cancel");
}

}  // namespace game
