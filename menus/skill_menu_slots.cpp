// The slot row: the three active slot buttons with the slot choice, the ultra slot, the dim behind a choice, and
// the info panel's equip button.
#include <algorithm>
#include <array>

#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/input_hints.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "hero/skill_table.hpp"
#include "menus/menu_layers.hpp"
#include "menus/skill_menu_parts.hpp"

namespace game {

namespace sm = skill_menu;

namespace {

constexpr double centre_dx = 42, centre_dy = 44;  // a slot's icon, as on a tile
constexpr double hint_dy = 70;

// The control that fires each slot in play, whose picture the slot shows.
constexpr std::array<HintAction, 3> active_hints{HintAction::skill_1, HintAction::skill_2, HintAction::skill_3};
constexpr HintAction ultra_hint = HintAction::special;

// The slots hold ids as doubles, with 0 for empty. Anything outside 1 to skill_count falls back to
// entry 0 instead of indexing past the table, so an empty slot shows the icon stored in skill[0],
// while 3.0 reads skill[3].
double icon_of(double skill) {
    const std::size_t i = skill >= 1 && skill <= skill_count ? static_cast<std::size_t>(skill) : 0;
    return global.skill[i].icon;
}

// Shared by the active slots and the ultra slot. The control's picture comes last and is left out
// on pointer layouts, where a slot is pressed directly.
void draw_slot(const platform::Instance& self, double skill, HintAction hint) {
    draw_sprite_ext(self.sprite_index, 0, self.x, self.y, 1, 1, 0, platform::c_white, 1);
    sm::draw_sprite_at("sp_botao_comando_skill_icon", icon_of(skill), self.x + centre_dx, self.y + centre_dy);
    if (sm::pointer_layout()) return;
    const bool pad = global.mostrar_botoes == layout_gamepad;
    const PadHint pad_picture = pad_hint(hint);
    sm::draw_sprite_at(pad ? pad_picture.sprite : "sp_keybord_botao_icon",
                       pad ? pad_picture.frame : keyboard_hint_frame(hint), self.x + centre_dx - 16,
                       self.y + hint_dy);
}

// Gathers the four slot globals into one value so that place_in_slot can work on a plain copy.
// set_slots is its counterpart, and nothing changes in play until that runs.
sm::Slots slots_now() {
    sm::Slots s;
    for (std::size_t n = 0; n < active_slots.size(); ++n) s.active[n] = global.*active_slots[n].skill;
    s.ultra = global.hero_skill_ultra;
    return s;
}

void set_slots(const sm::Slots& s) {
    for (std::size_t n = 0; n < active_slots.size(); ++n) global.*active_slots[n].skill = s.active[n];
    global.hero_skill_ultra = s.ultra;
}

// The dim is meant to cover the ultra slot during a slot choice, as only active slots can be
// chosen. With front set, the depth remembered by the window's build comes back; otherwise it is
// counted from the window's depth, or from the default when there is no window.
void bring_ultra_slot_front(bool front) {
    sm::world().for_each<ob_menuskill_botao_ultra_select>([&](ob_menuskill_botao_ultra_select& u) {
        const double window_depth = sm::window() ? sm::window()->depth : sm::window_depth;
        u.depth = front ? u.front_depth : window_depth + sm::depth_ultra_dimmed;
    });
}

}  // namespace

// ---- Active slot buttons ----

// The slot choice answers whatever the layer is: 2 after the equip button, the animation's after a purchase.
void ob_menuskill_botao_skill_select::on_begin_step() {
    layer = global.menu_layer;
    // The dim doubles as the mark that the choice has been set up. All three slots run this step
    // with slot_select at 1, but the first one makes the dim and the others then return here.
    if (slot_select != 1 || world().exists<ob_menuskill_botao_select_fundo>()) return;
    const double window_depth = sm::window() ? sm::window()->depth : sm::window_depth;
    world().create_depth<ob_menuskill_botao_select_fundo>(x, y, window_depth + sm::depth_dim);
    bring_ultra_slot_front(false);
}

void ob_menuskill_botao_skill_select::act() {
    // A second slot pressed within the first one's delay finds the choice already made.
    if (slot_select != 1) return;
    // Placing a skill also learns it: level 0 becomes 1, while level 5 stays 5. An id outside the
    // table skips this and leaves the records alone.
    if (skill_id >= 1 && skill_id <= skill_count) {
        SkillRecord& s = global.skill[static_cast<std::size_t>(skill_id)];
        s.lv = std::max(1.0, s.lv);
    }
    sm::Slots s = slots_now();
    sm::place_in_slot(s, skill_id, skill_slot);
    set_slots(s);
    sm::refresh_hud_buttons();
    // Cleared on every slot button, not just the pressed one. A button left at 1 would make the
    // dim again on its next begin step, since the dim is destroyed just below.
    world().for_each<ob_menuskill_botao_skill_select>([](ob_menuskill_botao_skill_select& b) { b.slot_select = 0; });
    bring_ultra_slot_front(true);
    sm::destroy_all<ob_menuskill_botao_select_fundo>();
    sm::destroy_all<ob_menuskill_botao_compra>();
    global.menu_layer = menu_layer::top;
    sm::remove_cursor();
    // Returns to the grid cell saved before the buttons took the cursor, and to input mode 1, so
    // the direction keys move over the tiles again.
    if (ob_menu_loja_skill* w = sm::window()) w->back_to_grid();
    fx::play(global.sfx_item_equip);
    // The panel rebuilds its equip and level-up buttons one frame later, which also replaces the
    // purchase button removed above when the skill has just been learned.
    if (ob_menuskill_skill_info* p = sm::panel()) p->set_timer(ob_menuskill_skill_info::timer_rebuild, 1);
}

void ob_menuskill_botao_skill_select::on_draw() {
    if (slot_select == 1)
        sm::draw_sprite_at("sp_janela_presente_luz", 0, x + centre_dx, y + centre_dy, wave(0.7, 0.9, 1, 0),
                           wave(0.7, 0.9, 1, 0), wave(0.4, 1, 4, 0));
    // Keeps both array lookups below in range whatever slot number the button carries.
    const std::size_t n = static_cast<std::size_t>(std::clamp(skill_slot, 0, 2));
    draw_slot(*this, global.*active_slots[n].skill, active_hints[n]);
}

// ---- Ultra slot and the dim ----

void ob_menuskill_botao_ultra_select::on_draw() { draw_slot(*this, global.hero_skill_ultra, ultra_hint); }

void ob_menuskill_botao_select_fundo::on_draw() {
    const platform::View& v = world().view();
    fx::draw_rect(v.x, v.y, v.x + v.w, v.y + v.h, platform::c_black, 0.5);
}

// ---- Equip button ----

void ob_menuskill_botao_equip::on_create() {
    ob_menuskill_botoes_parent::on_create();
    image_xscale = image_yscale = 1.2;
    blocking_layer = menu_layer::second;
}

void ob_menuskill_botao_equip::act() {
    // Leaving the top layer stops the window's mode 2 from taking cancel, which it accepts only
    // there. Both paths below run with this layer already set.
    global.menu_layer = menu_layer::second;
    play_ui_sound(ui_sound_confirm);
    if (sm::kind_of(skill_id) == SkillKind::ultra) {
        equip_ultra(skill_id);
        return;
    }
    sm::remove_cursor();
    start_slot_choice(skill_id);
}

void ob_menuskill_botao_equip::on_alarm(int n) {
    ob_menuskill_botoes_parent::on_alarm(n);
    ob_menu_loja_skill* w = sm::window();
    if (!w) return;
    if (n == timer_take_cursor) {
        // The cell must be saved before the next lines overwrite it. Saved afterwards,
        // back_to_grid would return to column 1, row 0 whatever tile was chosen.
        w->backup_cell();
        w->cursor_posx = 1;
        w->cursor_posy = 0;
        sm::cursor_at(sm::action_place(1));
    }
    // Armed by the panel after a rebuild. It restores a missing cursor to the button the column
    // still names, and leaves an existing one where it stands.
    if (n == timer_cursor_back && !sm::cursor_exists()) sm::cursor_at(sm::action_place(static_cast<int>(w->cursor_posx)));
}

void ob_menuskill_botao_equip::on_draw() { sm::draw_button(*this, text("Equipar")); }

}  // namespace game
