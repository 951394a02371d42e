/*
 * Runs the status tab: it shows the hero, the equipped items and the "+" buttons, and lets points
 * be spent on trial before they count. A "+" press reaches act after a delay, which calls spend on
 * the tab; spend changes only the tab's own fields and brings up the two choice buttons. Those
 * call apply, which moves the trial points into the globals, or drop, which forgets them. The
 * cursor's cell is kept on the tab, moved in the step and turned into a position just before
 * drawing.
 */
#include "bag/status_tab.hpp"

#include <array>

#include "bag/hero_menubag.hpp"
#include "bag/item_window.hpp"
#include "bag/status_tab_layout.hpp"
#include "bag/tab_cursor.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/ui_sound.hpp"
#include "items/bag.hpp"
#include "items/bag_icons.hpp"
#include "items/equipment_slots.hpp"
#include "items/icon_creators.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/menu_layers.hpp"
#include "platform/runtime/world.hpp"

namespace game {

using platform::World;
namespace layout = status_layout;

namespace {

// Pairs an attribute's trial points on the tab with the hero global they end up in, so spend,
// apply and drop handle the four alike.
struct PendingField {
    StatusAttribute attribute;
    double ob_menubag_aba_status::*pending;
    double Globals::*hero;
};
constexpr std::array<PendingField, status_attribute_count> pending_fields{{
    {StatusAttribute::vit, &ob_menubag_aba_status::vit_up, &Globals::hero_vit},
    {StatusAttribute::for_, &ob_menubag_aba_status::for_up, &Globals::hero_for},
    {StatusAttribute::res, &ob_menubag_aba_status::res_up, &Globals::hero_res},
    {StatusAttribute::von, &ob_menubag_aba_status::von_up, &Globals::hero_von},
}};

bool keys_or_gamepad() { return global.mostrar_botoes == layout_gamepad || global.mostrar_botoes == layout_keyboard; }

ob_menubag_aba_status* the_tab() { return World::current().first<ob_menubag_aba_status>(); }

void destroy_equipment_icons() {
    World& w = World::current();
    for (const EquipmentSlot& slot : equipment_slots) {
        const platform::KindId key = global.*slot.key;
        if (!is_empty_item_key(key)) for_each_item_icon(key, [&](ob_item_icon_parent& icon) { w.destroy(icon); });
    }
}

}  // namespace

ob_menubag_aba_status::ob_menubag_aba_status()
    : menu_window(Opening{.stack = Stack::over, .layer = menu_layer::top, .build_delay = build_delay_frames}) {}

void ob_menubag_aba_status::on_create() {
    menu_window::on_create();
    static const platform::SpriteName picture{"sp_menubag_aba_status_fundo"};
    sprite_index = picture.find(world().sprites());
    // A working copy: spending lowers this one, and the global stays as it was until apply.
    pontos_talentos = global.hero_status_point;
    set_cell(status_first_cell);
}

StatusPending ob_menubag_aba_status::pending() const {
    StatusPending p;
    for (const PendingField& f : pending_fields) p[f.attribute] = this->*f.pending;
    return p;
}

StatusCell ob_menubag_aba_status::cell() const {
    return {static_cast<int>(cursor_posx), static_cast<int>(cursor_posy)};
}

void ob_menubag_aba_status::set_cell(StatusCell c) {
    cursor_posx = c.x;
    cursor_posy = c.y;
}

void ob_menubag_aba_status::build() {
    World& w = world();
    if (!w.exists<ob_hero_menubag>()) w.create_depth<ob_hero_menubag>(x + figure_x, y + figure_y, depth - 1);
    // Without points there are no "+" buttons and no cursor is made, so the tab then has none to
    // move.
    if (global.hero_status_point > 0) {
        // The row number picks both the height and the attribute, so pending_fields has to follow
        // the order of stat_row_y.
        for (std::size_t row = 0; row < pending_fields.size(); ++row)
            w.create_depth<ob_menubag_status_botao_mais>(
                x + layout::plus_x, y + layout::stat_row_y[row] + layout::plus_dy, depth - 1,
                [&](platform::Instance& b) {
                    auto& plus = static_cast<ob_menubag_status_botao_mais&>(b);
                    plus.atri_id = pending_fields[row].attribute;
                    plus.janela = id();
                });
        const TabPoint at = layout::cell_position(cell()), half = layout::cell_half_size(cell());
        sc_cursor_create(x + at.x, y + at.y, depth - 2, half.x, half.y, id());
    }
    make_icons();
}

void ob_menubag_aba_status::make_icons() {
    // The index also picks the place in layout::equipment, so both tables need the same order.
    for (std::size_t i = 0; i < equipment_slots.size(); ++i) {
        const EquipmentSlot& slot = equipment_slots[i];
        const platform::KindId key = global.*slot.key;
        if (is_empty_item_key(key)) continue;
        const TabPoint at = layout::equipment[i];
        if (auto* icon = item_create_equip_icon(at.x, at.y, key, 1, global.*slot.lv, global.*slot.xp, *this, 0))
            icon->menu_layer = menu_layer::top;
    }
}

// While points are on trial, pontos_talentos + pontos_gasto equals global.hero_status_point. With
// 3 points, two spends on vit leave vit_up 2, pontos_talentos 1, pontos_gasto 2 and the global at
// 3; apply then adds 2 to hero_vit and brings the global to 1.
bool ob_menubag_aba_status::spend(StatusAttribute a) {
    if (pontos_talentos <= 0) return false;
    for (const PendingField& f : pending_fields)
        if (f.attribute == a) this->*f.pending += 1;
    pontos_talentos -= 1;
    pontos_gasto += 1;
    World& w = world();
    // The pair is made with the first trial point; later points find it already there.
    if (!w.exists<status_pending_button>())
        make_choice_buttons<ob_menubag_status_botao_cancel, ob_menubag_status_aplicar>(
            *this, layout::fechar.x, layout::aplicar.x, layout::fechar.y);
    return true;
}

void ob_menubag_aba_status::apply() {
    for (const PendingField& f : pending_fields) {
        global.*f.hero += this->*f.pending;
        this->*f.pending = 0;
    }
    // Has to come before pontos_gasto is cleared and before the working copy is taken again, or
    // the spent points would come back.
    global.hero_status_point -= pontos_gasto;
    pontos_talentos = global.hero_status_point;
    pontos_gasto = 0;
    world().destroy_all(platform::kind<status_pending_button>());
}

// The globals need no undoing, since spend never wrote to them; clearing the fields and copying
// the points again is enough.
void ob_menubag_aba_status::drop() {
    for (const PendingField& f : pending_fields) this->*f.pending = 0;
    pontos_talentos = global.hero_status_point;
    pontos_gasto = 0;
    world().destroy_all(platform::kind<status_pending_button>());
}

// Trial points still waiting are lost here, as nothing applies them.
void ob_menubag_aba_status::on_destroy() {
    World& w = world();
    w.destroy_all(platform::kind<ob_hero_menubag>());
    w.destroy_all(platform::kind<ob_menubag_status_botao_mais>());
    w.destroy_all(platform::kind<status_pending_button>());
    w.destroy_all(platform::kind<ob_cursor>());
    destroy_equipment_icons();
}

void ob_menubag_aba_status::cursor_input() {
    const CursorStep step = read_cursor_step();
    // Every press sounds, even one the grid undoes.
    if (step.pressed) play_ui_sound(ui_sound_tap);
    const bool aplicar = world().exists<ob_menubag_status_aplicar>();
    // The settle step gets the raw target cell and is told whether the apply button exists,
    // because that button comes and goes with the trial points.
    set_cell(status_cursor_settle({cell().x + step.dx, cell().y + step.dy}, aplicar));
    const TabPoint half = layout::cell_half_size(cell());
    sc_cursor_size(half.x, half.y, id());
    if (global.b_hud_confirm == 1) select_icons_under_cursors();
}

void ob_menubag_aba_status::on_step() {
    menu_window::on_step();
    if (texto != 1 || global.menu_layer != menu_layer::top) return;
    if (keys_or_gamepad() && cursor_of(id())) cursor_input();
}

void ob_menubag_aba_status::on_draw_begin() {
    World& w = world();
    // The item window follows the tab even while the top layer is not the active one; the cursor
    // below does not.
    w.for_each<ob_janela_item_desc>([&](ob_janela_item_desc& window) {
        window.x = x + item_window_x;
        window.y = y + item_window_y;
    });
    if (global.menu_layer != menu_layer::top) return;
    if (ob_cursor* c = cursor_of(id())) {
        const TabPoint at = layout::cell_position(cell());
        c->x = x + at.x;
        c->y = y + at.y;
    }
}

// ---- "+" ----

void ob_menubag_status_botao_mais::on_create() {
    menu_button::on_create();
    static const platform::SpriteName picture{"sp_menubag_aba_status_botao_mais"};
    sprite_index = picture.find(world().sprites());
    layer = menu_layer::top;
    silent = true;
}

// Asks the tab's working copy, so the buttons go dead once the last point is on trial, before
// anything is applied.
bool ob_menubag_status_botao_mais::accepts_press() const {
    const ob_menubag_aba_status* tab = the_tab();
    return tab && tab->pontos_talentos > 0;
}

// The base's confirm is replaced: a cursor confirm here waits 8 frames instead of 4.
void ob_menubag_status_botao_mais::on_step() {
    // press() comes last, so it runs only for a confirm with a cursor on this button, and the
    // timer is set only if the press was taken.
    if (global.b_hud_confirm != 0 && any_cursor_marks(*this, needs_cursor_id) && press())
        set_timer(timer_act, confirm_delay);
    if (pending()) {
        image_speed = 0;
        image_index = 1;
    } else if (accepts_press()) {
        image_speed = pulse_speed;
    } else {
        image_speed = 0;
        image_index = 0;
    }
}

void ob_menubag_status_botao_mais::act() {
    fx::play(global.sfx_status_up);
    World& w = world();
    w.for_each<ob_menubag_status_botao_mais>([](ob_menubag_status_botao_mais& b) { b.image_index = 0; });
    // Two "+" pressed within the delay: the other one may have spent the last point.
    if (ob_menubag_aba_status* tab = the_tab()) tab->spend(atri_id);
}

void ob_menubag_status_botao_mais::on_draw() {
    draw_self();
    if (!accepts_press()) fx::draw_silhouette(sprite_index, image_index, x, y, 1, 1, platform::c_black, veil_alpha);
}

// ---- "Aplicar" and "Fechar" ----

void status_pending_button::on_create() {
    choice_button::on_create();
    layer = menu_layer::top;
}

void status_pending_button::act() {
    ob_menubag_aba_status* tab = the_tab();
    if (!tab) return;
    // apply and drop both destroy the pair, this button included, so nothing comes after them.
    if (confirms()) {
        play_ui_sound(ui_sound_confirm);
        tab->apply();
    } else {
        play_ui_sound(ui_sound_close);
        tab->drop();
    }
}

void register_status_tab_kinds(platform::KindRegistry& reg) {
    reg.add<ob_menubag_aba_status, ob_render>("ob_menubag_aba_status");
    reg.add<ob_menubag_status_botao_mais, ob_render>("ob_menubag_status_botao_mais");
    reg.add<status_pending_button, ob_render>("status_pending_button").not_nameable();
    reg.add<ob_menubag_status_aplicar, status_pending_button>("ob_menubag_status_aplicar");
    reg.add<ob_menubag_status_botao_cancel, status_pending_button>("ob_menubag_status_botao_cancel");
}

}  // namespace game
