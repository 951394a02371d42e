/*
 * Runs the bag window and its buttons. One aba_ flag marks the current content: build creates that
 * content and the buttons that are missing, and remove_content uses the same flag to find what to
 * take away. A tab change therefore runs through timers: the button asks the bag to remove the old
 * content, then moves the flag, then asks for a build. The shoulder buttons and their keys start
 * the same chain, and unbuild hands the game back to play.
 */
#include "bag/menubag.hpp"

#include <algorithm>
#include <span>

#include "bag/bag_tabs.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/kinds_above.hpp"
#include "core/ui_sound.hpp"
#include "menus/exploration_map.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/menu_layers.hpp"
#include "menus/menu_transition.hpp"
#include "menus/reward_window.hpp"
#include "platform/runtime/world.hpp"

namespace game {

using platform::World;

namespace {

constexpr double close_x = 10, close_y = 8, options_x = 894, options_y = 8;
constexpr int shoulder_delay = 4;

// The store shortcut opens the bag on its store; anything else on the map.
BagTab opening_tab() { return global.menubag_shop_open == 1 ? BagTab::loja : BagTab::mapa; }

void destroy_family(platform::KindId k) {
    if (k != platform::no_kind) World::current().destroy_all(k);
}

void destroy_every_cursor() { World::current().destroy_all(platform::kind<ob_cursor>()); }

}  // namespace

// The transition that makes the bag holds the layer until it ends.
ob_menubag::ob_menubag()
    : menu_window(Opening{.stack = Stack::top, .layer = menu_layer::top, .pauses = true, .takes_layer = false}) {}

// The row holds a pointer to the tab's flag, so one lookup serves every tab without a switch.
bool ob_menubag::shows(BagTab tab) const { return this->*bag_tab_row(tab).flag == 1; }

void ob_menubag::show_only(BagTab tab) {
    for (const BagTabRow& r : bag_tab_rows()) this->*r.flag = r.tab == tab ? 1 : 0;
}

void ob_menubag::on_create() {
    menu_window::on_create();
    global.pausa = 1;
    global.menu_tela = 0;
    static const platform::SpriteName panel{"sp_menubag_fundo"};
    // The panel is a separate instance behind the bag; its id is kept so unbuild can look it up
    // again and skip it if it has gone.
    if (auto* f = world().create_depth<ob_loja_fundo>(x, y, depth + fundo_depth_offset))
        f->sprite_index = panel.find(world().sprites()), fundo = f->id();
    const BagTab first = opening_tab();
    show_only(first);
    // Puts the shoulder position on the tab opened; without this the first shoulder press would
    // count from the map's 2 even when the store is shown.
    gamepad_aba_pos = bag_row_position(first);
}

void ob_menubag::build() {
    World& w = world();
    // build runs again at each tab change, so the buttons are made only when none exist; otherwise
    // a second set would pile up.
    if (!w.exists<ob_menubag_botoes_principal>())
        for (const BagTabRow& r : bag_tab_rows()) {
            if (!r.button) continue;
            w.create_depth<ob_menubag_botoes_principal>(x + r.button->x, y, depth - 1, [&](platform::Instance& b) {
                auto& button = static_cast<ob_menubag_botoes_principal&>(b);
                button.aba_id = r.tab;
                button.has_tab = true;
                button.sprite_index = r.button->picture.find(w.sprites());
            });
        }
    if (!w.exists<ob_menubag_botao_fechar>())
        w.create_depth<ob_menubag_botao_fechar>(x + close_x, y + close_y, depth - 1);
    if (!w.exists<ob_menubag_botao_options>())
        w.create_depth<ob_menubag_botao_options>(x + options_x, y + options_y, depth - 1);
    for (const BagTabRow& r : bag_tab_rows()) {
        if (!shows(r.tab)) continue;
        const platform::KindId k = r.content();
        // Until its kind exists a content shows nothing.
        if (k != platform::no_kind) w.create_depth(k, x + r.content_x, y + r.content_y, depth - 1);
        break;
    }
}

void ob_menubag::remove_content() {
    // With texto off, on_draw shows no amounts or hints and the tab buttons refuse presses until
    // it is set again.
    texto = 0;
    destroy_every_cursor();
    for (const BagTabRow& r : bag_tab_rows()) {
        if (!shows(r.tab)) continue;
        // A row's own remove function takes precedence over destroying its content kind.
        if (r.remove)
            r.remove();
        else
            destroy_family(r.content());
        return;
    }
}

void ob_menubag::unbuild() {
    if (auto* f = static_cast<ob_loja_fundo*>(world().find(fundo))) f->fechar = 1;
    destroy_every_cursor();
    destroy_family(platform::kind<ob_menubag_botoes_principal>());
    destroy_family(platform::kind<ob_menubag_botao_fechar>());
    destroy_family(platform::kind<ob_menubag_botao_options>());
    // Relies on the flag still marking the shown content.
    remove_content();
    fechar = 1;
    texto = 0;
    global.menubag_shop_open = 0;
    global.menu_tela = 1;
    global.menu_layer = menu_layer::play;
    global.pausa = 0;
}

void ob_menubag::on_alarm(int n) {
    menu_window::on_alarm(n);
    if (n == timer_remove_content) remove_content();
}

void ob_menubag::shoulder_input() {
    const platform::Input& in = world().input();
    const int pad = static_cast<int>(global.maxpads);
    const bool right = in.pad_pressed(pad, platform::PadButton::shoulder_r) || in.key_pressed(platform::Key::e);
    const bool left = in.pad_pressed(pad, platform::PadButton::shoulder_l) || in.key_pressed(platform::Key::q);
    if (!right && !left) return;
    // Both sides at once cancel out: +1 and -1 leave the position unchanged.
    gamepad_aba_pos += (right ? 1 : 0) - (left ? 1 : 0);
    const std::span<const BagTab> row_tabs = bag_row_tabs();
    // Past either end nothing is pressed and the clamp below brings the position back: with five
    // tabs, right from 4 gives 5, then 4 again.
    if (gamepad_aba_pos >= 0 && gamepad_aba_pos < static_cast<int>(row_tabs.size())) {
        const BagTab tab = row_tabs[static_cast<std::size_t>(gamepad_aba_pos)];
        if (!shows(tab)) {
            if (!ui_sound_playing(ui_sound_tap)) play_ui_sound(ui_sound_tap);
            // A change already waiting keeps its timer, so repeated presses don't delay it.
            if (auto* b = bag_tab_button(tab); b && !b->timer_running(ob_menubag_botoes_principal::timer_remove))
                b->set_timer(ob_menubag_botoes_principal::timer_remove, shoulder_delay);
        }
    }
    gamepad_aba_pos = std::clamp(gamepad_aba_pos, 0, static_cast<int>(row_tabs.size()) - 1);
}

void ob_menubag::on_end_step() {
    // Input counts only while the bag has the top layer and is neither building nor closing.
    if (global.menu_layer == menu_layer::top && !timer_running(timer_build) && fechar == 0) {
        shoulder_input();
        if (global.b_hud_cancel == 1)
            if (auto* c = world().first<ob_menubag_botao_fechar>()) c->set_timer(menu_button::timer_act, 1);
        const platform::Input& in = world().input();
        if (in.pad_pressed(static_cast<int>(global.maxpads), platform::PadButton::face4) ||
            in.key_pressed(platform::Key::escape)) {
            // Set at once, before the button acts, so the check above already fails at the next
            // step and no tab change or close starts in between.
            global.menu_layer = menu_layer::second;
            if (auto* o = world().first<ob_menubag_botao_options>()) o->set_timer(menu_button::timer_act, 1);
        }
    }
    // Last, and outside the check, so a reward window overrides whatever the lines above left in
    // the layer.
    if (world().first<ob_janela_recompensa_missao>()) global.menu_layer = menu_layer::blocking;
}

ob_menubag_botoes_principal* bag_tab_button(BagTab tab) {
    ob_menubag_botoes_principal* found = nullptr;
    World::current().for_each<ob_menubag_botoes_principal>([&](ob_menubag_botoes_principal& b) {
        if (!found && b.has_tab && b.aba_id == tab) found = &b;
    });
    return found;
}

// ---- Tab buttons ----

void ob_menubag_botoes_principal::on_create() { image_speed = 0; }

void ob_menubag_botoes_principal::on_step() {
    const ob_menubag* bag = world().first<ob_menubag>();
    // Frame 1 marks the shown tab; no bag or no tab falls back to frame 0.
    image_index = bag && has_tab && bag->shows(aba_id) ? 1 : 0;
}

void ob_menubag_botoes_principal::on_left_pressed() {
    const ob_menubag* bag = world().first<ob_menubag>();
    // A press on the shown tab's button rebuilds it.
    if (!bag || global.menu_layer != menu_layer::top || bag->texto != 1 || timer_running(timer_remove)) return;
    set_timer(timer_remove, 1);
    play_ui_sound(ui_sound_tap);
}

void ob_menubag_botoes_principal::on_alarm(int n) {
    ob_menubag* bag = world().first<ob_menubag>();
    if (!bag) return;
    if (n == timer_remove) {
        // The bag removes the old content one frame from now and this button moves the flag a
        // frame later. Moving it sooner would make remove_content look for the new tab and leave
        // the old content standing.
        bag->set_timer(ob_menubag::timer_remove_content, 1);
        set_timer(timer_build, 2);
    } else if (n == timer_build) {
        bag->show_only(aba_id);
        bag->set_timer(ob_menubag::timer_build, 1);
    }
}

// ---- Close and options ----

void ob_menubag_botao_fechar::on_create() {
    menu_button::on_create();
    static const platform::SpriteName picture{"sp_menu_botao_voltar"};
    sprite_index = picture.find(world().sprites());
    layer = menu_layer::top;
    silent = true;
}

// Refuses presses while an options screen exists.
bool ob_menubag_botao_fechar::accepts_press() const { return !world().exists(kinds_above().options_screen); }

void ob_menubag_botao_fechar::on_step() {
    menu_button::on_step();
    // Backspace is read here in the touch layout alone, on top of global.b_hud_cancel, which
    // on_end_step handles in any layout.
    if (global.mostrar_botoes == layout_touch && world().input().key_pressed(platform::Key::backspace)) press();
}

void ob_menubag_botao_fechar::act() {
    menu_close(MenuName::menubag);
    fx::play(global.sfx_menubag_close);
}

void ob_menubag_botao_options::on_create() {
    menu_button::on_create();
    static const platform::SpriteName picture{"sp_menubag_botao_options"};
    sprite_index = picture.find(world().sprites());
    layer = menu_layer::top;
    blocking_layer = menu_layer::second;
    silent = true;
}

void ob_menubag_botao_options::act() {
    play_ui_sound(ui_sound_confirm);
    const platform::View& v = world().view();
    // options_screen may be no_kind; then the button makes its sound and nothing opens.
    if (const platform::KindId options = kinds_above().options_screen; options != platform::no_kind)
        world().create(options, v.x, v.y, "MENU_2");
}

}  // namespace game
