/*
 * Gives the item window's action buttons their look and behaviour from one table. Each button
 * holds an ItemAction; row_of() turns it into a label, a picture, a cursor rule and a function,
 * and act() runs that function with the button's window. The functions work on the item in
 * global.item_select: some call the bag code, some open a further window, and some set a timer on
 * the item's icons so that the icons do the work. accepts_press() decides both whether the receive
 * button takes a press and whether it is drawn dimmed.
 */
#include "bag/item_buttons.hpp"

#include <array>
#include <string>

#include "bag/bag_drawing.hpp"
#include "bag/item_sub_windows.hpp"
#include "bag/item_window.hpp"
#include "bag/sell_window.hpp"
#include "bag/storage_window.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "items/bag.hpp"
#include "items/bag_icons.hpp"
#include "items/catalogue.hpp"
#include "items/equipment.hpp"
#include "items/hunt_mission.hpp"
#include "items/item_mission.hpp"
#include "menus/menu_layers.hpp"
#include "menus/quick_toast.hpp"
#include "platform/runtime/world.hpp"

namespace game {

using platform::World;

namespace {

constexpr double sub_window_dx = 52, sub_window_dy = 68;
constexpr double sell_window_dx = 54, sell_window_dy = 107;
constexpr double upgrade_notice_speed = 0.04;
constexpr double dimmed_alpha = 0.4;
constexpr double long_label_scale = 0.9;

// What a button does when its timer ends; the window is the one it belongs to (or the first one open).
using Act = void (*)(item_action_button& button, ob_janela_item_desc& window);

// Hands the work to the selected item's icons: with the timer at 1, it happens in the icon's own
// alarm and not during this press.
void in_icons_of_selection(int timer) {
    for_each_item_icon(global.item_select, [&](ob_item_icon_parent& icon) { icon.set_timer(timer, 1); });
}

void act_use(item_action_button&, ob_janela_item_desc&) { in_icons_of_selection(ob_item_icon_parent::timer_use); }

void act_sell(item_action_button& b, ob_janela_item_desc& window) {
    play_ui_sound(ui_sound_confirm);
    const platform::KindId key = global.item_select;
    const ItemDefinition* def = item_definition(key);
    // The sell window gets the largest amount that may go and the item's price, 0 when there is no
    // definition. The button switches to image 1 only if the window did open.
    if (open_sell_window(window.x + sell_window_dx, window.y + sell_window_dy, b.depth - 2, b.id(), key,
                         sell_limit(key), def ? def->item_price : 0))
        b.image_index = 1;
}

void act_equip(item_action_button&, ob_janela_item_desc& window) {
    fx::play(global.sfx_item_equip);
    window.request_close();
    global.menu_layer = menu_layer::top;
    // Several copies of one piece can lie in the bag: only the opened one is worn.
    bool worn = false;
    // sc_inv_equip_item() takes no argument and so cannot be told which icon asked; worn keeps it
    // to a single call even if two icons match the slot.
    for_each_item_icon(global.item_select, [&](ob_item_icon_parent& icon) {
        if (worn || icon.slot != global.item_select_slot) return;
        worn = true;
        sc_inv_equip_item();
    });
}

void act_dismantle(item_action_button& b, ob_janela_item_desc& window) {
    play_ui_sound(ui_sound_confirm);
    // Image 1 marks the button while the dismantle window stands; that window's unbuild() sets it
    // back to 0.
    if (open_dismantle_window(window.x + sub_window_dx, window.y + sub_window_dy, b.depth - 1)) b.image_index = 1;
}

void act_combine(item_action_button& b, ob_janela_item_desc& window) {
    play_ui_sound(ui_sound_confirm);
    if (open_combine_window(window.x + sub_window_dx, window.y + sub_window_dy, b.depth - 1)) b.image_index = 1;
}

void act_upgrade(item_action_button& b, ob_janela_item_desc& window) {
    play_ui_sound(ui_sound_confirm);
    open_upgrade_window(window.x, window.y, b.depth - 1);
}

// A piece is never put back into a full bag.
void act_unequip(item_action_button&, ob_janela_item_desc& window) {
    // The test is >=, so 30 used of a capacity of 30 already refuses. The item window stays open
    // here, and also when the removal below returns false.
    if (global.item_slot >= double(bag_capacity())) {
        janela_create_aviso_rapido("Mochila cheia.");
        return;
    }
    fx::play(global.sfx_item_unequip);
    if (sc_inv_unequip_item(global.item_select)) window.request_close();
}

void act_shortcut(item_action_button&, ob_janela_item_desc& window) {
    for_each_item_icon(global.item_select, [](ob_item_icon_parent& icon) {
        // The three arrays describe one shortcut and must be written together at index 1. They are
        // filled from an icon, so if the item has no icon they keep their old values.
        global.item_atalho[1] = icon.def().key;
        global.item_atalho_sp[1] = icon.sprite_index;
        global.item_atalho_sc[1] = icon.def().sc_use;
    });
    window.request_close();
    fx::play(global.sfx_item_equip);
}

void act_receive(item_action_button&, ob_janela_item_desc&) {
    in_icons_of_selection(ob_item_icon_parent::timer_claim_hunt);
}

void act_abandon(item_action_button&, ob_janela_item_desc&) {
    play_ui_sound(ui_sound_confirm);
    abandon_hunt(global.item_select);
}

// The storage window's buttons act through their own kinds.
void act_none(item_action_button&, ob_janela_item_desc&) {}

struct ItemActionRow {
    ItemAction action;
    const char* label;  // Portuguese source
    platform::SpriteName picture;
    bool any_cursor;  // confirm under any cursor, not only the item window's own
    Act act;
};
// row_of() uses the action's numeric value as an index and does not look at the action field, so
// the rows must stand in the order of the enumerators. A row out of place would give a button
// another action's label and function. A new action needs a row here and a case in
// item_action_kind().
const std::array<ItemActionRow, 12> rows{{
    {ItemAction::use, "Usar", platform::SpriteName{"sp_janela_item_desc_botao_1"}, false, act_use},
    {ItemAction::sell, "Vender", platform::SpriteName{"sp_janela_item_desc_botao_3"}, false, act_sell},
    {ItemAction::equip, "Equipar", platform::SpriteName{"sp_janela_item_desc_botao_1"}, true, act_equip},
    {ItemAction::unequip, "Remover", platform::SpriteName{"sp_janela_item_desc_botao_3"}, false, act_unequip},
    {ItemAction::dismantle, "Desmontar", platform::SpriteName{"sp_janela_item_desc_botao_2"}, false, act_dismantle},
    {ItemAction::combine, "Combinar", platform::SpriteName{"sp_janela_item_desc_botao_2"}, false, act_combine},
    {ItemAction::upgrade, "Melhorar", platform::SpriteName{"sp_janela_item_desc_botao_2"}, false, act_upgrade},
    {ItemAction::shortcut, "Atalho", platform::SpriteName{"sp_janela_item_desc_botao_2"}, false, act_shortcut},
    {ItemAction::receive, "Receber", platform::SpriteName{"sp_janela_item_desc_botao_1"}, true, act_receive},
    {ItemAction::abandon, "Abandonar", platform::SpriteName{"sp_janela_item_desc_botao_3"}, false, act_abandon},
    {ItemAction::deposit, "Depositar", platform::SpriteName{"sp_janela_item_desc_botao_1"}, false, act_none},
    {ItemAction::withdraw, "Retirar", platform::SpriteName{"sp_janela_item_desc_botao_1"}, false, act_none},
}};

const ItemActionRow& row_of(ItemAction a) { return rows[static_cast<std::size_t>(a)]; }

// Counts characters instead of bytes by skipping UTF-8 continuation bytes, whose top two bits are
// 10. Poção takes 7 bytes but counts as 5, so accents do not push a label over the limit for
// shrinking.
std::size_t characters(const std::string& utf8) {
    std::size_t n = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

const ob_item_missao_icon* shown_mission(const ob_janela_item_desc* window) {
    return window ? dynamic_cast<const ob_item_missao_icon*>(window->icon()) : nullptr;
}

}  // namespace

// A stack may be sold up to the amount in the opened entry: an entry of 12 gives 12. An item that
// does not stack gives 1, and a missing definition or entry gives 0.
double sell_limit(platform::KindId key) {
    const ItemDefinition* def = item_definition(key);
    const BagSlot* opened = bag_opened_entry(key);
    if (!def || !opened) return 0;
    return item_stacks(key) ? opened->quant : 1;
}

const char* item_action_label(ItemAction action) { return row_of(action).label; }

// Some kinds are named differently from their action, such as reciclar for sell and missao for
// receive. The switch has no default, so compilers can warn about an enumerator without a case; a
// value outside the cases gives no_kind.
platform::KindId item_action_kind(ItemAction action) {
    switch (action) {
        case ItemAction::use: return platform::kind<ob_janela_item_desc_botao_use>();
        case ItemAction::sell: return platform::kind<ob_janela_item_desc_botao_reciclar>();
        case ItemAction::equip: return platform::kind<ob_janela_item_desc_botao_equipe>();
        case ItemAction::unequip: return platform::kind<ob_janela_item_desc_botao_desequipe>();
        case ItemAction::dismantle: return platform::kind<ob_janela_item_desc_botao_desmontar>();
        case ItemAction::combine: return platform::kind<ob_janela_item_desc_botao_combinar>();
        case ItemAction::upgrade: return platform::kind<ob_janela_item_desc_botao_melhorar>();
        case ItemAction::shortcut: return platform::kind<ob_janela_item_desc_botao_atalho>();
        case ItemAction::receive: return platform::kind<ob_janela_item_botao_missao>();
        case ItemAction::abandon: return platform::kind<ob_janela_item_missao_abandonar>();
        case ItemAction::deposit: return platform::kind<ob_janela_item_desc_botao_depositar>();
        case ItemAction::withdraw: return platform::kind<ob_janela_item_desc_botao_retirar>();
    }
    return platform::no_kind;
}

item_action_button::item_action_button(ItemAction action) : action_(action) {}

void item_action_button::on_create() {
    menu_button::on_create();
    const ItemActionRow& r = row_of(action_);
    sprite_index = r.picture.find(world().sprites());
    layer = menu_layer::item_window;
    // The any_cursor rows, equip and receive, get 0 and the rest get 2. These settings come after
    // menu_button::on_create() so that it cannot overwrite them.
    needs_cursor_id = r.any_cursor ? 0 : 2;
    silent = true;
}

// Falls back to the first item window open when janela does not lead to one. The result can still
// be null, so callers test it.
ob_janela_item_desc* item_action_button::window() const {
    if (auto* w = dynamic_cast<ob_janela_item_desc*>(world().find(janela))) return w;
    return world().first<ob_janela_item_desc>();
}

// Receive needs a mission icon on show with missao_completa at 1; the other actions are accepted
// without a test.
bool item_action_button::accepts_press() const {
    if (action_ != ItemAction::receive) return true;
    const ob_item_missao_icon* mission = shown_mission(window());
    return mission && mission->missao_completa == 1;
}

void item_action_button::on_step() {
    menu_button::on_step();
    // While a press is pending the image is left as it is. Otherwise the upgrade button animates
    // as long as the window's notice is 1, then returns to image 0 so that it does not rest on a
    // later one.
    if (action_ != ItemAction::upgrade || pending()) return;
    const ob_janela_item_desc* w = window();
    image_speed = w && w->_aviso_melhorar == 1 ? upgrade_notice_speed : 0;
    if (image_speed == 0) image_index = 0;
}

void item_action_button::act() {
    if (ob_janela_item_desc* w = window()) row_of(action_).act(*this, *w);
}

void item_action_button::on_draw() {
    draw_self();
    if (action_ == ItemAction::receive && !accepts_press()) {
        const platform::SpriteInfo* s = world().sprites().valid(sprite_index) ? &world().sprites().info(sprite_index)
                                                                              : nullptr;
        if (s && s->texture != platform::no_texture)
            world().renderer().draw_texture_silhouette(s->texture, static_cast<int>(image_index) % s->frames,
                                                       s->width, s->height, s->origin_x, s->origin_y,
                                                       x - world().draw_origin_x(), y - world().draw_origin_y(), 1,
                                                       1, platform::c_black, dimmed_alpha);
    }
    const std::string label = text(row_of(action_).label);
    double w = 0;
    if (world().sprites().valid(sprite_index)) w = world().sprites().info(sprite_index).width;
    const BagText look{.font = global.font_medium, .halign = platform::HAlign::center, .colour = platform::c_white,
                       .outline = button_outline, .outline_size = 1,
                       .scale = characters(label) > long_label ? long_label_scale : 1};
    bag_draw_text(x + w / 2, y + label_y - 8, label, look);
    const ob_janela_item_desc* win = window();
    const ob_item_icon_parent* shown = win ? win->icon() : nullptr;
    // The two notices come from different places: combine reads the shown icon and upgrade reads
    // the window. The badge is drawn last so that it lies over the picture and label.
    const bool badge = (action_ == ItemAction::combine && shown && shown->combinar_aviso == 1) ||
                       (action_ == ItemAction::upgrade && win && win->_aviso_melhorar == 1);
    if (badge) draw_notification_icon(x + 6, y + 6);
}

void register_item_button_kinds(platform::KindRegistry& reg) {
    reg.add<item_action_button, ob_render>("item_action_button").not_nameable();
    reg.add<ob_menu_itens_botoes_parent, item_action_button>("ob_menu_itens_botoes_parent");
    reg.add<ob_janela_item_desc_botao_use, ob_menu_itens_botoes_parent>("ob_janela_item_desc_botao_use");
    reg.add<ob_janela_item_desc_botao_reciclar, ob_menu_itens_botoes_parent>("ob_janela_item_desc_botao_reciclar");
    reg.add<ob_janela_item_desc_botao_equipe, ob_menu_itens_botoes_parent>("ob_janela_item_desc_botao_equipe");
    reg.add<ob_janela_item_desc_botao_desmontar, ob_menu_itens_botoes_parent>("ob_janela_item_desc_botao_desmontar");
    reg.add<ob_janela_item_desc_botao_combinar, ob_menu_itens_botoes_parent>("ob_janela_item_desc_botao_combinar");
    reg.add<ob_janela_item_desc_botao_desequipe, ob_menu_itens_botoes_parent>("ob_janela_item_desc_botao_desequipe");
    reg.add<ob_janela_item_desc_botao_atalho, ob_menu_itens_botoes_parent>("ob_janela_item_desc_botao_atalho");
    reg.add<ob_janela_item_botao_missao, ob_menu_itens_botoes_parent>("ob_janela_item_botao_missao");
    reg.add<ob_janela_item_missao_abandonar, ob_menu_itens_botoes_parent>("ob_janela_item_missao_abandonar");
    // This kind sits directly under item_action_button, so code that looks for
    // ob_menu_itens_botoes_parent does not reach it.
    reg.add<ob_janela_item_desc_botao_melhorar, item_action_button>("ob_janela_item_desc_botao_melhorar");
}

}  // namespace game
