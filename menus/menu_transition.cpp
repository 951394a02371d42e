#include "menus/menu_transition.hpp"

#include <cstdio>
#include <string>

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/later_timer.hpp"
#include "menus/menu_kinds_above.hpp"
#include "menus/menu_layers.hpp"
#include "menus/menu_load_transitions.hpp"
#include "menus/menu_pack_swap.hpp"
#include "menus/menu_window.hpp"
#include "menus/skill_menu.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::World;

struct MenuEntry {
    MenuName menu;
    const char* what;  // for the message when it cannot open
    platform::KindId (*kind)();
    void (*bind)(platform::Instance& caller);
    void (*release)(platform::Instance& caller);
};
// The bag sits above the menus: its kind comes from its slot.
constexpr MenuEntry menus[] = {
    {MenuName::menubag, "bag", [] { return menu_kinds_above().bag; }, menu_load_menubag, menu_null_menubag},
    {MenuName::menuskill, "skill menu", [] { return platform::kind<ob_menu_loja_skill>(); }, menu_load_menuskill,
     menu_null_menuskill},
};

const MenuEntry& entry_of(MenuName menu) {
    for (const MenuEntry& e : menus)
        if (e.menu == menu) return e;
    return menus[0];
}

constexpr double black_piece_px = 12;  // at scale 100 wider than the view

void put_play_back() {
    global.menu_layer = menu_layer::play;
    global.pausa = 0;
    global.menu_tela = 1;
}

template <class Transition>
Transition* start_transition(MenuName menu) {
    World& w = World::current();
    if (w.exists<Transition>()) return nullptr;
    const platform::View& v = w.view();
    return w.create<Transition>(v.x + global.wscreen / 2, v.y + global.hscreen / 2, "MENU_3",
                                [menu](platform::Instance& i) { static_cast<Transition&>(i).menu = menu; });
}

}  // namespace

platform::KindId menu_kind(MenuName menu) { return entry_of(menu).kind(); }

void menu_open(MenuName menu) { start_transition<ob_menu_load_open>(menu); }
void menu_close(MenuName menu) { start_transition<ob_menu_load_close>(menu); }

void menu_switch(MenuName from, MenuName to, void (*on_switch)()) {
    if (ob_menu_load_close* close = start_transition<ob_menu_load_close>(from)) {
        close->then = to;
        close->on_switch = on_switch;
    }
}

// ---- Opening ---------------------------------------------------------------------------------------------------

void ob_menu_load_open::on_create() {
    global.pausa = 1;
    global.menu_tela = 0;
    global.menu_layer = menu_layer::transition;
    set_timer(timer_swap, swap_delay);
    scala = scala_start;
    alpha = 1;
}

void ob_menu_load_open::on_alarm(int n) {
    const MenuEntry& e = entry_of(menu);
    if (n == timer_swap) {
        menu_open_file_null();
        e.bind(*this);
    } else if (n == timer_make) {
        const platform::View& v = world().view();
        const platform::KindId kind = e.kind();
        if (kind == platform::no_kind || world().create(kind, v.x, v.y, "MENU") == nullptr) {
            std::fprintf(stderr, "menus: there is no %s to open\n", e.what);
            menu_missing = true;
        }
        arm_later_timer(*this, timer_fade, fade_delay);
    } else if (n == timer_fade) {
        voltar = 1;
    }
}

void ob_menu_load_open::on_step() {
    if (scala < scala_full) scala += scala_step;
    if (voltar == 0) return;
    alpha -= fade_step;
    if (alpha < 0) world().destroy(*this);
}

void ob_menu_load_open::on_draw() {
    const double half = black_piece_px / 2 * scala;
    fx::draw_rect(x - half, y - half, x + half, y + half, platform::c_black, alpha);
}

void ob_menu_load_open::on_destroy() {
    if (menu_missing)
        menu_close(menu);
    else
        global.menu_layer = menu_layer::top;
}

// A room change (an exit taken, a teleport) in the frames before the menu is made takes the transition and the
// menu with it. The layer it set would outlive it and hold play for good, even through a later scene, which gives
// back the layer it found.
void ob_menu_load_open::on_room_end() { put_play_back(); }

// ---- Closing ---------------------------------------------------------------------------------------------------

void ob_menu_load_close::on_create() {
    alpha = 0;
    load_pronto = 0;
    set_timer(timer_release, 1);
}

void ob_menu_load_close::on_alarm(int n) {
    if (n == timer_release) {
        entry_of(menu).release(*this);
    } else if (n == timer_hero) {
        menu_close_file_load(*this);
    } else if (n == timer_tell) {
        platform::Instance* open = world().first(entry_of(menu).kind());
        if (then) return switch_over(open);
        if (open != nullptr)
            open->set_timer(1, 1);
        else
            put_play_back();  // no menu to restore play on its close
        load_pronto = 1;
    }
}

// The menu's close gives play back; the opening takes it again in the same frame, its black already full.
void ob_menu_load_close::switch_over(platform::Instance* open) {
    if (auto* window = dynamic_cast<menu_window*>(open))
        window->close_now();
    else
        put_play_back();
    if (on_switch) on_switch();
    if (auto* opening = start_transition<ob_menu_load_open>(*then)) opening->scala = ob_menu_load_open::scala_full;
    world().destroy(*this);
}

void ob_menu_load_close::on_step() {
    if (load_pronto == 0) {
        alpha = 1;
        return;
    }
    alpha -= fade_step;
    if (alpha < 0) world().destroy(*this);
}

void ob_menu_load_close::on_draw() {
    const platform::View& v = world().view();
    fx::draw_rect(v.x, v.y, v.x + global.wscreen, v.y + global.hscreen, platform::c_black, alpha);
}

void register_menu_transition_kinds(platform::KindRegistry& reg) {
    reg.add<ob_menu_load_open, ob_render>("ob_menu_load_open");
    reg.add<ob_menu_load_close, ob_render>("ob_menu_load_close");
}

}  // namespace game
