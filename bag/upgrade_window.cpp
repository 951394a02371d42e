/*
 * Works out a piece's upgrade on a preview and commits it in stages. on_create takes the level and
 * xp from the open item window, the add buttons feed xp to the preview, and on_step turns that xp
 * into levels. Applying writes the result to the piece, timer_success then starts the effect and
 * asks both windows to close, and on_destroy removes the fragments used. Until then the fragments
 * stay in the bag, so closing without applying costs nothing. The globals item_select and
 * item_select_slot identify the piece throughout, and each button finds its window by the id in
 * janela.
 */
#include "bag/upgrade_window.hpp"

#include <algorithm>
#include <string>

#include "bag/bag_drawing.hpp"
#include "bag/item_window.hpp"
#include "bag/level_up_effect.hpp"
#include "bag/stat_comparison.hpp"
#include "core/compare_colours.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/rounding.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "items/bag.hpp"
#include "items/bag_icons.hpp"
#include "items/catalogue.hpp"
#include "items/equipment.hpp"
#include "items/item_icon_rules.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/menu_layers.hpp"
#include "menus/quick_toast.hpp"
#include "platform/runtime/world.hpp"

namespace game {

using platform::World;

namespace {

// Ranks run from 1 to this number, while the arrays they index (add_places, item_r, used) start at
// 0, hence the rank - 1 throughout.
constexpr int fragment_ranks = 3;

struct UpgradeButtonPlace {
    double dx, dy;
};
constexpr std::array<UpgradeButtonPlace, fragment_ranks> add_places{{{150, 250}, {240, 250}, {330, 250}}};
// Cancel lies left of apply, which is why navigate counts cancel as column 0 and apply as column
// 1.
constexpr UpgradeButtonPlace apply_place{300, 380}, cancel_place{150, 380};
constexpr double cursor_half_w = 30, cursor_half_h = 30, row_half_w = 60, row_half_h = 18;
constexpr double text_x = 134, title_y = 20, lv_y = 58, xp_y = 80, attribute_y = 110, light_y = 120;
constexpr double veil_alpha = 0.4;
constexpr platform::Color higher = compare_higher_colour;
constexpr platform::Color lower = compare_lower_colour;

struct AttributeLabel {
    std::string_view atri_tipo, label;
};
// The first string is compared with the definition's atri_tipo; the second goes through text()
// before it is drawn.
constexpr std::array<AttributeLabel, 4> attribute_labels{
    {{"hp", "HP max"}, {"atk", "Ataque"}, {"def", "Defesa"}, {"tec", "Técnica"}}};

}  // namespace

UpgradePreview upgrade_preview_of(const ItemDefinition& def, double lv, double xp) {
    UpgradePreview p;
    p.lv = lv;
    p.lv_max = def.lv_max;
    p.xp = xp;
    // The xp needed grows with the square of the level: level 3 asks nine times what level 1 does.
    // upgrade_preview_level repeats this formula, so the two must change together.
    p.xp_max = lv * lv * global.xp_equip_drop;
    p.atri_base = equipment_base_attribute(def, lv);
    return p;
}

bool upgrade_add_fragment(UpgradePreview& p, int rank) {
    if (p.lv >= p.lv_max || rank < 1 || rank > fragment_ranks) return false;
    const double worth = upgrade_fragment_worth(rank);
    p.xp += worth;
    // xp is used up as levels are gained, but xp_total only grows, since the price is taken from
    // it.
    p.xp_total += worth;
    ++p.used[static_cast<std::size_t>(rank - 1)];
    return true;
}

bool upgrade_preview_level(UpgradePreview& p, const ItemDefinition& def) {
    if (p.lv >= p.lv_max || p.xp < p.xp_max) return false;
    // The surplus carries over. If xp_equip_drop were 10, a piece at level 3 with 100 xp would pay
    // 90, reach level 4 with 10 xp left, and need 160 for the next level.
    p.xp -= p.xp_max;
    p.lv += 1;
    p.xp_max = p.lv * p.lv * global.xp_equip_drop;
    p.atri_base = equipment_base_attribute(def, p.lv);
    return true;
}

double upgrade_price(const UpgradePreview& p) { return round_nearest(p.xp_total / 2); }

// ---- The window ----

ob_janela_item_melhorar::ob_janela_item_melhorar()
    : menu_window(Opening{.stack = Stack::over, .layer = menu_layer::item_sub_window,
                          .build_delay = build_delay_frames}) {}

// Looked up afresh on each call and null when the selected item has no definition, so callers test
// it.
const ItemDefinition* ob_janela_item_melhorar::def() const { return item_definition(global.item_select); }

void ob_janela_item_melhorar::on_create() {
    menu_window::on_create();
    static const platform::SpriteName picture{"sp_janela_item_desc"};
    sprite_index = picture.find(world().sprites());
    equipped = shown_piece_equipped();
    const ob_janela_item_desc* desc = world().first<ob_janela_item_desc>();
    // Without a definition or an open item window the preview keeps its defaults, level 1 of 1, so
    // adding is refused as at the cap and the price stays 0.
    if (const ItemDefinition* d = def(); d && desc) {
        preview = upgrade_preview_of(*d, desc->_lv, desc->_xp);
        // The cap shown by the item window replaces the one from the definition.
        preview.lv_max = desc->_lv_max;
        // Kept apart from the preview, so on_draw can show the old attribute beside the new one.
        atri_base = preview.atri_base;
        for (int r = 1; r <= fragment_ranks; ++r)
            item_r[static_cast<std::size_t>(r - 1)] = upgrade_fragment(d->atri_tipo, r);
    }
    cursor_posx = 0;
    cursor_posy = 0;
}

void ob_janela_item_melhorar::build() {
    World& w = world();
    // Gives each button the window's id, without which window() finds nothing and the button does
    // nothing when pressed.
    const auto made = [&](platform::Instance& b) { static_cast<menu_button&>(b).janela = id(); };
    for (int r = 1; r <= fragment_ranks; ++r) {
        const UpgradeButtonPlace& at = add_places[static_cast<std::size_t>(r - 1)];
        auto* b = w.create_depth<ob_janela_item_melhorar_mais>(x + at.dx, y + at.dy, depth - 1, made);
        b->_id = r;
        const platform::KindId k = item_r[static_cast<std::size_t>(r - 1)];
        // With no fragment kind for the rank the count is 0, so the button refuses presses and is
        // drawn veiled.
        b->item_quant = k == platform::no_kind ? 0 : sc_inv_item_quant_check(k);
    }
    w.create_depth<ob_janela_item_melhorar_aplicar>(x + apply_place.dx, y + apply_place.dy, depth - 1, made);
    w.create_depth<ob_janela_item_melhorar_cancelar>(x + cancel_place.dx, y + cancel_place.dy, depth - 1, made);
    // Starts on the first add button, matching the zero cursor_posx and cursor_posy set in
    // on_create.
    sc_cursor_create(x + add_places[0].dx, y + add_places[0].dy, depth - 2, cursor_half_w, cursor_half_h, id());
}

// The three button kinds are registered under this parent kind, so one call removes them together.
void ob_janela_item_melhorar::unbuild() { world().destroy_all(platform::kind<upgrade_window_button>()); }

void ob_janela_item_melhorar::add_fragment(int rank) {
    if (preview.lv >= preview.lv_max) {
        janela_create_aviso_rapido(text("Equipamento atingiu o nível máximo."));
        return;
    }
    play_ui_sound(ui_sound_tap);
    upgrade_add_fragment(preview, rank);
}

void ob_janela_item_melhorar::apply() {
    const double price = upgrade_price(preview);
    // A price of 0 means that no xp worth charging was added, so nothing is written and no message
    // appears.
    if (price == 0) return;
    // Having exactly the price is enough; only a higher price is refused.
    if (price > global.cristal) {
        janela_create_aviso_rapido(text("Fragmentos insuficiente."));
        return;
    }
    if (!equipped) {
        BagSlot* entry = nullptr;
        // Table entries count from 1. Kind and slot must both match, since the bag can hold
        // several copies of the same item.
        for (std::size_t i = 1; i <= bag_table_size && !entry; ++i)
            if (global.item[i].item == global.item_select && global.item[i].slot == global.item_select_slot)
                entry = &global.item[i];
        // Leaves before anything is written or charged when the piece is no longer in the bag.
        if (!entry) return;
        entry->lv = preview.lv;
        entry->xp = preview.xp;
    }
    // The level and xp are all that is written: the icon, the slot and the totals take the attribute from them
    // by the one rule, so the piece later takes off exactly what it adds now.
    item_equip_refresh(global.item_select_slot, preview.lv, preview.xp);
    // Marks the upgrade as paid, which is what makes on_destroy take the fragments.
    comprado = 1;
    set_timer(timer_success, 1);
    global.cristal -= price;
}

void ob_janela_item_melhorar::on_alarm(int n) {
    menu_window::on_alarm(n);
    if (n != timer_success) return;
    ob_item_icon_parent* icon = nullptr;
    for_each_item_icon(global.item_select, [&](ob_item_icon_parent& i) {
        if (!icon && i.slot == global.item_select_slot) icon = &i;
    });
    // The effect has to exist before the window is destroyed, because consume_fragments hands it
    // the places of the used fragments.
    if (icon) make_level_up_effect(icon->x, icon->y, icon->depth - 1, x + text_x, y + light_y);
    unbuild();
    sc_cursor_delete(id());
    if (ob_janela_item_desc* desc = world().first<ob_janela_item_desc>()) desc->request_close();
    // The effect holds the input; the close must not hand the item window's layer back.
    menu_layer = menu_layer::blocking;
    request_close();
}

void ob_janela_item_melhorar::consume_fragments() {
    ob_effect_item_lvup* effect = world().first<ob_effect_item_lvup>();
    for (int r = fragment_ranks; r >= 1; --r) {
        const std::size_t i = static_cast<std::size_t>(r - 1);
        // Ranks that were not used, or have no fragment kind, are skipped and leave their targets
        // in the effect unset.
        if (preview.used[i] <= 0 || item_r[i] == platform::no_kind) continue;
        bool placed = false;
        for_each_item_icon(item_r[i], [&](ob_item_icon_parent& icon) {
            // Only the first icon of the kind becomes the target. Without an effect no place is
            // stored, but the fragments are still removed below.
            if (placed || !effect) return;
            effect->alvo_x[i] = icon.x;
            effect->alvo_y[i] = icon.y;
            placed = true;
        });
        // Comes after the icon search, so the places are read while the fragments are still in the
        // bag.
        sc_inv_remove_item(item_r[i], preview.used[i]);
    }
}

void ob_janela_item_melhorar::on_destroy() {
    if (comprado == 1) consume_fragments();
}

void ob_janela_item_melhorar::navigate() {
    const platform::Input& in = world().input();
    const int pad = static_cast<int>(global.maxpads);
    using platform::Key;
    using platform::PadButton;
    // Row 0 holds the three add buttons, row 1 cancel and apply. Going down lands on apply, going
    // up returns to the first add button.
    if (cursor_posy == 0) {
        sc_cursor_mov_x(cursor_posx, 0, fragment_ranks - 1);
        if (in.key_pressed(Key::down) || in.pad_pressed(pad, PadButton::pad_down)) {
            cursor_posy = 1;
            cursor_posx = 1;
        }
    } else {
        sc_cursor_mov_x(cursor_posx, 0, 1);
        if (in.key_pressed(Key::up) || in.pad_pressed(pad, PadButton::pad_up)) {
            cursor_posy = 0;
            cursor_posx = 0;
        }
    }
    ob_cursor* c = cursor_of(id());
    // The position has already been updated by now; a missing cursor only skips moving and
    // resizing it.
    if (!c) return;
    const UpgradeButtonPlace at = cursor_posy == 0 ? add_places[static_cast<std::size_t>(cursor_posx)]
                                  : cursor_posx == 0 ? cancel_place
                                                     : apply_place;
    c->x = x + at.dx;
    c->y = y + at.dy;
    if (cursor_posy == 0)
        sc_cursor_size(cursor_half_w, cursor_half_h, id());
    else
        sc_cursor_size(row_half_w, row_half_h, id());
}

void ob_janela_item_melhorar::on_step() {
    menu_window::on_step();
    // Gains at most one level per step, so a large amount of xp climbs over several frames. It
    // runs before the checks below and does not depend on the window having input.
    if (const ItemDefinition* d = def()) upgrade_preview_level(preview, *d);
    if (texto != 1 || fechar == 1) return;
    // Input counts only while this window's layer is the active one.
    if (global.menu_layer != menu_layer::item_sub_window) return;
    navigate();
    if (world().input().pad_pressed(static_cast<int>(global.maxpads), platform::PadButton::face2)) request_close();
}

void ob_janela_item_melhorar::on_draw() {
    draw_self();
    const ItemDefinition* d = def();
    if (texto != 1 || !d) return;
    const BagText line{.font = global.font_small, .colour = window_text_colour};
    const BagText heading{.font = global.font_medium, .colour = window_text_colour};
    bag_draw_text(x + text_x, y + title_y, text(global.item_desc_title), heading);
    bag_draw_text(x + text_x, y + lv_y, "lv. " + whole(preview.lv) + " / " + whole(preview.lv_max), line);
    const bool at_cap = preview.lv >= preview.lv_max;
    bag_draw_text(x + text_x, y + xp_y,
                  at_cap ? std::string("MAX") : whole(preview.xp) + " / " + whole(preview.xp_max), line);
    // Stays empty when no label matches, leaving just the number.
    std::string label;
    for (const AttributeLabel& a : attribute_labels)
        if (a.atri_tipo == d->atri_tipo) label = text(std::string(a.label));
    bag_draw_text(x + text_x, y + attribute_y, label + " " + whole(atri_base), line);
    bag_draw_text(x + text_x + 200, y + attribute_y, whole(preview.atri_base),
                  BagText{.font = global.font_small,
                          .colour = preview.atri_base != atri_base ? higher : platform::c_white,
                          .outline = window_text_colour, .outline_size = 1});
}

// ---- The buttons ----

void upgrade_window_button::on_create() {
    menu_button::on_create();
    static const platform::SpriteName add{"sp_janela_item_venda_botao_mais"}, apply{"sp_janela_item_desc_botao_1"},
        cancel{"sp_janela_item_desc_botao_3"};
    const platform::SpriteName& picture = role_ == UpgradeButton::add     ? add
                                          : role_ == UpgradeButton::apply ? apply
                                                                          : cancel;
    sprite_index = picture.find(world().sprites());
    layer = menu_layer::item_sub_window;
    silent = true;
}

ob_janela_item_melhorar* upgrade_window_button::window() const {
    return dynamic_cast<ob_janela_item_melhorar*>(world().find(janela));
}

// Only an add button can refuse a press, once its fragments have run out.
bool upgrade_window_button::accepts_press() const { return role_ != UpgradeButton::add || item_quant > 0; }

void upgrade_window_button::act() {
    ob_janela_item_melhorar* w = window();
    if (!w) return;
    switch (role_) {
        case UpgradeButton::add: {
            const double before = w->preview.xp_total;
            w->add_fragment(_id);
            // add_fragment returns nothing, so a change in xp_total tells whether the fragment was
            // accepted. At the level cap the total stays the same and so does the count.
            if (w->preview.xp_total != before) item_quant -= 1;
            break;
        }
        case UpgradeButton::apply: w->apply(); break;
        case UpgradeButton::cancel:
            play_ui_sound(ui_sound_close);
            w->request_close();
            break;
    }
}

void upgrade_window_button::on_draw() {
    draw_self();
    const ob_janela_item_melhorar* w = window();
    if (!w) return;
    // A missing picture gives width 0, so its information is never asked for and the text is
    // centred on the button's x.
    const double width = world().sprites().valid(sprite_index) ? world().sprites().info(sprite_index).width : 0;
    const BagText label{.font = global.font_medium, .halign = platform::HAlign::center, .colour = platform::c_white,
                        .outline = button_outline, .outline_size = 1};
    switch (role_) {
        case UpgradeButton::add:
            if (item_quant > 0)
                bag_draw_text(x + width / 2, y + width + 2, whole(item_quant), label);
            else
                fx::draw_rect(x, y, x + width, y + width, platform::c_black, veil_alpha);
            break;
        case UpgradeButton::apply: {
            const double price = upgrade_price(w->preview);
            // With 100 crystals a price of 120 takes the lower colour, 80 the higher one and 100
            // white, which apply still accepts.
            const platform::Color colour = price > global.cristal   ? lower
                                           : price < global.cristal ? higher
                                                                    : platform::c_white;
            bag_draw_text(x + width / 2, y + 2, text("Aplicar"), label);
            BagText cost = label;
            cost.font = global.font_small;
            cost.colour = colour;
            bag_draw_text(x + width / 2, y + 24, whole(price) + " / " + whole(global.cristal), cost);
            break;
        }
        case UpgradeButton::cancel: bag_draw_text(x + width / 2, y + 5, text("Cancelar"), label); break;
    }
}

bool open_upgrade_window(double x, double y, double depth) {
    // Refuses before creating anything, so a window never opens for an item without a definition.
    if (!item_definition(global.item_select)) return false;
    World::current().create_depth<ob_janela_item_melhorar>(x, y, depth);
    return true;
}

void register_upgrade_window_kinds(platform::KindRegistry& reg) {
    reg.add<ob_janela_item_melhorar, ob_render>("ob_janela_item_melhorar");
    // The three button kinds below name this kind as their parent, so it is registered ahead of
    // them.
    reg.add<upgrade_window_button, ob_render>("upgrade_window_button").not_nameable();
    reg.add<ob_janela_item_melhorar_mais, upgrade_window_button>("ob_janela_item_melhorar_mais");
    reg.add<ob_janela_item_melhorar_aplicar, upgrade_window_button>("ob_janela_item_melhorar_aplicar");
    reg.add<ob_janela_item_melhorar_cancelar, upgrade_window_button>("ob_janela_item_melhorar_cancelar");
    register_level_up_effect_kinds(reg);
}

}  // namespace game
