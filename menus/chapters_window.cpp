/*
 * Shows the list of worlds, with a cursor over four buttons and an exit, and opens the region map
 * for the chosen world. The portal code reaches it through the hook set at registration; build
 * then makes the parts, and a world button's act hands its number and name to the region map.
 * While that map is open, or another press in this window is pending, new presses are refused.
 * Closing takes one of two ways, told apart by global.cutscene: a journey keeps its cutscene
 * running, while the exit ends it and lets the window give control back.
 */
#include "menus/chapters_window.hpp"

#include <array>
#include <string_view>

#include "core/camera.hpp"
#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/draw_text_state.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/menu_layers.hpp"
#include "platform/runtime/world.hpp"
#include "story/cutscene_kit.hpp"
#include "world/portal.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;

constexpr platform::Color title_outline = platform::make_color_rgb(78, 85, 91);
constexpr double title_dx = 98, title_dy = 5;

// The world buttons: where they stand and what they show.
constexpr double world_button_dx = 22;
constexpr std::array<double, 4> world_button_dy{67, 177, 286, 395};
// Indexed by cursor row, each value 48 below its button's offset: 67 gives 115 and 395 gives 443.
// Moving a button means changing both arrays.
constexpr std::array<double, 4> cursor_row_dy{115, 225, 334, 443};
// cursor_dy only serves for creating the cursor; from the first free step on, cursor_row_dy places
// it.
constexpr double cursor_dx = 153, cursor_dy = 103, cursor_half_w = 120, cursor_half_h = 30;
constexpr platform::Color world_number_colour = platform::make_color_rgb(255, 246, 0);
constexpr platform::Color world_outline = platform::make_color_rgb(58, 58, 58);
constexpr double world_outline_size = 1.2;
constexpr double world_text_dx = 14, world_number_dy = 10, world_name_dy = 30;
constexpr double lock_alpha = 0.4;
constexpr const char* locked_name = "?????";

// The kind is held as a function and called in build, so that no kind id is needed while this
// table is being initialised.
struct WorldButton {
    platform::KindId (*kind)();
    int mundo_cont;
    std::string_view stage_name;
};
// The order is the order on screen: entry i takes world_button_dy[i] and cursor row i.
const std::array<WorldButton, 4> world_buttons{{
    {platform::kind<ob_portalmap_stage_1>, 1, "Arredores de Raveze"},
    {platform::kind<ob_portalmap_stage_2>, 2, "Floresta de Ruzozu"},
    {platform::kind<ob_portalmap_stage_3>, 3, "Em breve"},
    {platform::kind<ob_portalmap_stage_4>, 4, "Em breve"},
}};

const char* const window_layer = "HUD";
const char* const region_map_layer = "MENU_2";

// Returns a reference either to the argument or to the static fallback, so the result must not
// outlive the argument. The callers pass a temporary string and use the result within the same
// expression.
const std::string& layer_or_instances(World& w, const std::string& layer) {
    static const std::string fallback = "Instances";
    return w.layer_exists(layer) ? layer : fallback;
}

bool region_map_open() { return World::current().exists<ob_portalmap_menu_regiao_map>(); }

// A press waits for any other press of the chapters window still pending.
bool chapters_press_pending() {
    bool pending = false;
    World::current().for_each<ob_render>([&](ob_render& r) {
        // The exit and the world buttons share only ob_render as a registered parent, so all drawn
        // instances are walked and the two types picked out by cast. Portal markers are not
        // counted here; they have their own check.
        if (auto* b = dynamic_cast<const ob_portalsave_sair*>(&r)) pending = pending || b->pending();
        if (auto* b = dynamic_cast<const ob_portalmap_stage_parent*>(&r)) pending = pending || b->pending();
    });
    return pending;
}

void close_chapters_window() {
    World::current().for_each<ob_menu_portalsave_janela>([](ob_menu_portalsave_janela& w) { w.request_close(); });
}

void open_region_map(const ob_portalmap_stage_parent& button) {
    World& w = World::current();
    const auto* window = static_cast<const Instance*>(w.find(button.janela));
    // The button holds its window by id, so the lookup can come back null; the map then opens at
    // the view's corner.
    const double x = window ? window->x : w.view().x, y = window ? window->y : w.view().y;
    w.create<ob_portalmap_menu_regiao_map>(x, y, layer_or_instances(w, region_map_layer), [&](Instance& i) {
        auto& map = static_cast<ob_portalmap_menu_regiao_map&>(i);
        // The world's number serves as the region number, so world 2 opens the markers and cursor
        // rule of region 2.
        map.map_id = button.mundo_cont;
        map.title = button.stage_name;
    });
}

// Makes a part whose type is known at compile time, which must derive from menu_button. The world
// buttons are made by kind id in build instead, since their types come from a table.
template <class T>
T* make_part(menu_window& window, double dx, double dy, double depth) {
    World& w = window.world();
    return w.create_depth<T>(window.x + dx, window.y + dy, depth, [&](Instance& i) {
        auto& b = static_cast<menu_button&>(i);
        b.janela = window.id();
        b.silent = true;  // each part plays its own sound when it acts
    });
}

}  // namespace

void open_chapters_window() {
    World& w = World::current();
    w.create<ob_menu_portalsave_janela>(w.view().x, w.view().y, layer_or_instances(w, window_layer));
}

// ---------------------------------------------------------------- chapters window

ob_menu_portalsave_janela::ob_menu_portalsave_janela()
    : menu_window(Opening{Stack::over, menu_layer::top, false, build_frames, true}) {}

// Each opening starts on the first row. on_destroy sets menu_tela back to 1 when no cutscene is
// running.
void ob_menu_portalsave_janela::on_create() {
    menu_window::on_create();
    global.menu_tela = 0;
    cursor_posy = 0;
}

void ob_menu_portalsave_janela::build() {
    make_part<ob_portalsave_sair>(*this, 0, 0, depth - 1);
    for (std::size_t i = 0; i < world_buttons.size(); ++i) {
        const WorldButton& b = world_buttons[i];
        World& w = world();
        w.create_depth(b.kind(), x + world_button_dx, y + world_button_dy[i], depth - 1, [&](Instance& inst) {
            auto& button = static_cast<ob_portalmap_stage_parent&>(inst);
            button.janela = id();
            button.silent = true;
            button.mundo_cont = b.mundo_cont;
            button.stage_name = std::string(b.stage_name);
        });
    }
    sc_cursor_create(x + cursor_dx, y + cursor_dy, depth - 2, cursor_half_w, cursor_half_h, id());
}

// During a journey menu_layer is left alone, because the pressed marker has already passed the
// play layer to the cutscene. The region map lies over this window, so it is asked to close as
// well.
void ob_menu_portalsave_janela::unbuild() {
    // The close puts back the layer found at the opening; without a journey the scene has already ended.
    if (global.cutscene == 0) global.menu_layer = menu_layer::play;
    world().for_each<ob_portalmap_menu_regiao_map>([](ob_portalmap_menu_regiao_map& m) { m.request_close(); });
}

void ob_menu_portalsave_janela::on_step() {
    menu_window::on_step();
    // Stops before the input is read while the region map is open, so that one cancel press closes
    // the map without also leaving the chapters window.
    if (fechar != 0 || region_map_open()) return;
    // The limits 0 and 3 match the four entries of cursor_row_dy, which the position indexes
    // below.
    sc_cursor_mov_y(cursor_posy, 0, 3);
    if (ob_cursor* c = cursor_of(id())) {
        c->x = x + cursor_dx;
        c->y = y + cursor_row_dy[static_cast<std::size_t>(cursor_posy)];
    }
    if (texto == 1 && global.b_hud_cancel != 0)
        if (auto* exit = world().first<ob_portalsave_sair>(); exit && !chapters_press_pending())
            exit->set_timer(menu_button::timer_act, 1);
}

// Keeps the window on the view while the camera moves; on_step then places the cursor from this
// position.
void ob_menu_portalsave_janela::on_draw_begin() {
    x = world().view().x;
    y = world().view().y;
}

void ob_menu_portalsave_janela::on_draw() {
    draw_self();
    if (texto != 1) return;
    draw_set_font(global.font_large);
    draw_set_halign(platform::HAlign::left);
    draw_text_outline(x + title_dx, y + title_dy, text("Capítulos"), platform::c_white, title_outline, 2);
}

// With a cutscene running, the menu state and the camera are left to it. Otherwise the camera goes
// back to the hero, if there is one in the world.
void ob_menu_portalsave_janela::on_destroy() {
    if (global.cutscene != 0) return;
    global.menu_tela = 1;
    if (const Instance* hero = world().first(global.hero)) sc_camera_alvo(*hero, 0, 0);
}

// ---------------------------------------------------------------- exit and world buttons

bool ob_portalsave_sair::accepts_press() const { return !region_map_open() && !chapters_press_pending(); }

// Ending the cutscene is part of leaving: the window's unbuild and on_destroy restore the menu
// layer and the camera only when global.cutscene is 0. The portals are told to stay, where a
// marker's press would make one depart.
void ob_portalsave_sair::act() {
    play_ui_sound(ui_sound_close);
    close_chapters_window();
    world().for_each<ob_portal_save>([](ob_portal_save& p) { p.stay(); });
    sc_cutscene_end();
}

bool ob_portalmap_stage_parent::accepts_press() const { return !region_map_open() && !chapters_press_pending(); }

// World 2 is locked while global.cena[2] is 0; world 3 is locked whatever the progress.
bool ob_portalmap_stage_parent::locked() const {
    return mundo_cont == 3 || (mundo_cont == 2 && global.cena[2] == 0);
}

void ob_portalmap_stage_parent::on_draw() {
    draw_self();
    draw_set_font(global.font_medium);
    draw_set_halign(platform::HAlign::left);
    const std::string number = text("Mundo") + " " + std::to_string(mundo_cont);
    draw_text_outline(x + world_text_dx, y + world_number_dy, number, world_number_colour, world_outline,
                      world_outline_size);
    const std::string name = mundo_cont == 2 && locked() ? std::string(locked_name) : text(stage_name);
    draw_text_outline(x + world_text_dx, y + world_name_dy, name, platform::c_white, world_outline,
                      world_outline_size);
    // Drawn last, so that the dark overlay covers the button and both its texts.
    if (locked())
        draw_sprite_ext(fx::sprite("sp_portalmap_locked"), 0, x, y, 1, 1, 0, platform::c_black, lock_alpha);
}

void ob_portalmap_stage_1::act() {
    image_index = 1;
    play_ui_sound(ui_sound_confirm);
    open_region_map(*this);
}

void ob_portalmap_stage_2::act() {
    // Refuses with a sound and opens nothing until global.cena[2] is 1.
    if (global.cena[2] != 1) return play_ui_sound(ui_sound_refuse);
    play_ui_sound(ui_sound_confirm);
    open_region_map(*this);
}

// Worlds 3 and 4 have no region map to open: a press only changes the button's frame, and no sound
// is played.
void ob_portalmap_stage_3::act() { image_index = 1; }
void ob_portalmap_stage_4::act() { image_index = 1; }

// The region map and its markers are registered here too. Having ob_render as an ancestor is what
// lets chapters_press_pending find the exit and the world buttons.
void register_chapters_window_kinds(platform::KindRegistry& reg) {
    reg.add<ob_menu_portalsave_janela, ob_render>("ob_menu_portalsave_janela").sprite("sp_menu_portalsave_janela");
    reg.add<ob_portalsave_sair, ob_render>("ob_portalsave_sair").sprite("sp_portalsave_sair");
    reg.add<ob_portalmap_stage_parent, ob_render>("ob_portalmap_stage_parent").not_nameable();
    reg.add<ob_portalmap_stage_1, ob_portalmap_stage_parent>("ob_portalmap_stage_1").sprite("sp_portalmap_stage");
    reg.add<ob_portalmap_stage_2, ob_portalmap_stage_parent>("ob_portalmap_stage_2").sprite("sp_portalmap_stage");
    reg.add<ob_portalmap_stage_3, ob_portalmap_stage_parent>("ob_portalmap_stage_3").sprite("sp_portalmap_stage");
    reg.add<ob_portalmap_stage_4, ob_portalmap_stage_parent>("ob_portalmap_stage_4").sprite("sp_portalmap_stage");
    reg.add<ob_portalmap_menu_regiao_map, ob_render>("ob_portalmap_menu_regiao_map")
        .sprite("sp_portalmap_menu_regiao_map");
    reg.add<ob_portalmap_regiao_portais, ob_render>("ob_portalmap_regiao_portais").sprite("sp_portalmap_icon");
    portal_hooks().open_chapters_window.set(open_chapters_window);
}

}  // namespace game
