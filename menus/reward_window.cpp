/*
 * Hands a batch of rewards to the player, then returns control to whatever opened the window. A
 * caller passes the opener's kind and up to four entries. One frame after creation the build timer
 * runs grant(), which plans the places, makes the icons and stores what fits, and only then does
 * the countdown to closable start. A press, confirm or backspace just arms a timer, whose alarm
 * runs close_now(): icons go, the menu layer is restored, a waiting opener continues, the
 * follow-up runs and the window is destroyed last. The base does timing and drawing; derived
 * windows supply grant() and close_now().
 */
#include "menus/reward_window.hpp"

#include <algorithm>

#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "core/kinds_above.hpp"
#include "core/translation.hpp"
#include "items/bag.hpp"
#include "items/bag_windows.hpp"
#include "items/reward_windows.hpp"
#include "menus/menu_kinds_above.hpp"
#include "menus/quick_toast.hpp"
#include "platform/runtime/world.hpp"
#include "save/save_overlay.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;

// Both are per step. The opening flash starts at 1 and is gone after 67 steps: 66 leave 1 - 66 *
// 0.015 = 0.01, and the next goes below zero.
constexpr double rot_step = 0.5, flash_step = 0.015;
constexpr double title_dx = 250, title_dy = 2, light_dy = 87, light_scale = 2, light_alpha = 0.8;
constexpr double backdrop_alpha = 0.9, title_outline = 2;
constexpr double sparkle_speed_min = 1, sparkle_speed_max = 4;
constexpr double unplaced_alpha = 0.4;  // a reward that found no room shows faded
constexpr platform::Color title_outline_colour = platform::make_color_rgb(82, 32, 0);

constexpr std::array<double, 1> one_reward{246};
constexpr std::array<double, 2> two_rewards{202, 290};
constexpr std::array<double, 3> three_rewards{158, 246, 334};
constexpr std::array<double, 4> four_rewards{114, 202, 290, 378};

// The camp arrival talk ends with its gift: the prologue is over and the lobby arrival starts.
void end_camp_arrival(Instance& talk) {
    World& w = World::current();
    global.npc_03_cena = 2;
    global.t_cont = 1;
    // With no control kind set only the creation is skipped; the state changes and the talk's
    // removal still happen.
    if (const platform::KindId control = kinds_above().camp_arrival; control != platform::no_kind)
        w.create(control, w.view().x, w.view().y, "MENU_3");
    global.pausa = 0;
    global.cena[0] = 1;
    w.destroy(talk);
}

// The video gift's reward: back to play, saved.
void end_video_gift(Instance& marker) {
    World& w = World::current();
    // An overlay that already exists is left to do its work, so there is no second one.
    if (!w.exists<ob_save>()) w.create<ob_save>(w.view().x + w.view().w / 2, w.view().y + w.view().h / 2, "MENU_3");
    global.pausa = 0;
    global.menu_tela = 1;
    global.menu_layer = 0;
    w.destroy(marker);
}

// The first of the three ways on that applies, and only that one.
void continue_opener() {
    // The order decides when several apply: a camp talk wins over a gift marker, and an open bag
    // tab counts only when neither exists.
    const platform::KindId camp_talk = kinds_above().prologue_camp_talk;
    if (Instance* talk = camp_talk == platform::no_kind ? nullptr : World::current().first(camp_talk)) {
        end_camp_arrival(*talk);
    } else if (Instance* gift = World::current().first(menu_kinds_above().gift_marker)) {
        end_video_gift(*gift);
    } else if (inventory_window_open(InventoryWindow::bag_tab)) {
        // Replaces the layer close_now() has just restored, so the bag has input again before it
        // is rearranged.
        global.menu_layer = 1;
        sc_inv_organiza_item();
    }
}

}  // namespace

std::span<const double> reward_x_positions(int count) {
    switch (count) {
        case 1: return one_reward;
        case 2: return two_rewards;
        case 3: return three_rewards;
        case 4: return four_rewards;
        default: return {};
    }
}

// ---- The family ----

ob_janela_recompensa_parent::ob_janela_recompensa_parent(double layer)
    : menu_window(Opening{.stack = Stack::over, .layer = layer, .pauses = false, .build_delay = 1}) {}

void ob_janela_recompensa_parent::on_create() {
    menu_window::on_create();
    // The position must be set before the sparkles and derived windows use x and y, which until
    // here are the view's corner passed at creation.
    global.menu_tela = 0;
    World& w = world();
    x = w.view().x + offset_x;
    y = w.view().y + offset_y;
    depth = draw_depth;
    sprite_index = fx::sprite("sp_janela_recompensa");
    fx::play(global.sfx_janela_recompensa);
    platform::Random& random = w.random();
    for (int i = 0; i < sparkles; ++i)
        if (Instance* s = create_named("ob_efeito_brilho_3", x + title_dx, y + title_dy, depth - 1))
            s->set_motion(random.range(sparkle_speed_min, sparkle_speed_max), random.range(0, 360));
    set_timer(timer_stars, 1);
}

// The closable countdown starts only after grant() returns, so no input can dismiss the window
// before its rewards have been handled.
void ob_janela_recompensa_parent::build() {
    grant();
    // Armed from timer 0, so this frame's pass over the timers still counts it down once.
    set_timer(timer_closable, closable_after + 1);
}

// The layer test keeps the window deaf while another window holds a different layer, even after
// pode_fechar is set.
bool ob_janela_recompensa_parent::closes_on_input() const {
    return pode_fechar == 1 && global.menu_layer == own_layer();
}

// Several inputs can ask in one frame, or again in the next; a timer already running is left
// alone, so repeated presses can't push the close back.
void ob_janela_recompensa_parent::ask_close() {
    if (!timer_running(timer_close_now)) set_timer(timer_close_now, 1);
}

void ob_janela_recompensa_parent::on_global_left_pressed() {
    if (closes_on_input()) ask_close();
}

void ob_janela_recompensa_parent::on_step() {
    menu_window::on_step();
    platform::Input& in = world().input();
    if (closes_on_input() && global.b_hud_confirm == 1) ask_close();
    rot += rot_step;
    if (brilho_tela > 0) brilho_tela -= flash_step;
    // Backspace has two extra conditions: it must not dismiss the rewards from behind an open item
    // description, nor while touch 0 is held.
    if (closes_on_input() && in.key_pressed(platform::Key::backspace) &&
        !world().exists(menu_kinds_above().item_window) && !in.touch_held(0))
        ask_close();
}

void ob_janela_recompensa_parent::on_alarm(int n) {
    // The base goes first because timer 0, which leads to build() and so to grant(), is handled
    // there.
    menu_window::on_alarm(n);
    World& w = world();
    if (n == timer_closable) {
        pode_fechar = 1;
    } else if (n == timer_close_now) {
        // The window is destroyed inside this call, so nothing after it in this branch may use its
        // members.
        close_now();
    } else if (n == timer_stars) {
        platform::Random& random = w.random();
        const platform::View& v = w.view();
        if (Instance* star = fx::create(platform::kind<ob_efeito_brilho>(), v.x + random.range(0, v.w), v.y + random.range(0, v.h),
                                        depth - 1)) {
            star->sprite_index = fx::sprite("sp_effect_mouse_tap_star");
            star->image_index = static_cast<double>(random.integer(1));
            star->image_speed = 0;
        }
        // Rearms itself, giving one star at a random point of the view every 10 frames for as long
        // as the window stands.
        set_timer(timer_stars, stars_every);
    }
}

void ob_janela_recompensa_parent::add_icon(const RewardEntry& entry, double rx) {
    ob_item_icon_parent* icon = create_reward_icon(rx, reward_y, entry, *this);
    // A missing icon still takes a slot, so icons[i] keeps matching reward i and grant() can read
    // icons.back() as the one just made.
    icons.push_back(icon ? icon->id() : platform::noone);
}

void ob_janela_recompensa_parent::destroy_icons() {
    World& w = world();
    for (platform::InstanceId id : icons) w.destroy(id);
    icons.clear();
}

void ob_janela_recompensa_parent::on_draw() {
    World& w = world();
    const platform::View& v = w.view();
    draw_sprite_ext(fx::sprite("sp_janela_recompensa_fundo"), 0, v.x, v.y, 1, 1, 0, platform::c_white, backdrop_alpha);
    draw_sprite_ext(fx::sprite("sp_effect_brilho_luz"), 0, x + title_dx, y + light_dy, light_scale, light_scale, rot,
                    platform::c_white, light_alpha);
    draw_sprite_ext(sprite_index, 0, x, y, 1, 1, 0, platform::c_white, 1);
    draw_reward_places();
    {
        fx::TextStyle style(static_cast<platform::FontId>(global.font_large), platform::HAlign::center,
                            platform::VAlign::middle);
        draw_text_outline(x + title_dx, y + title_dy, text("Recebido"), platform::c_white, title_outline_colour,
                          title_outline);
    }
    // Drawn last so the flash covers the backdrop, the frame and the title alike.
    if (brilho_tela > 0) fx::draw_rect(v.x, v.y, v.x + v.w, v.y + v.h, platform::c_white, brilho_tela);
}

// ---- The reward window ----

ob_janela_recompensa::ob_janela_recompensa() : ob_janela_recompensa_parent(menu_layer::reward) {}

// Every entry's place is known before any is stored, so a reward without room is told, never dropped unsaid.
void ob_janela_recompensa::grant() {
    // The number of positions, not item_quant itself, bounds the loop: a count of 3 gives three
    // entries, and a count outside 1 to 4 gives an empty span, so nothing is shown or stored.
    const std::span<const double> xs = reward_x_positions(item_quant);
    const std::span<const RewardEntry> entries(items.data(), xs.size());
    places = plan_reward_places(entries);
    // Counted on the plan, before the loop replaces planned places with the actual ones; the
    // notice then appears once, however many rewards found no room.
    const bool lost = std::count(places.begin(), places.end(), RewardPlace::none) > 0;
    World& w = world();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const RewardEntry& e = entries[i];
        fx::create(platform::kind<ob_effect_item_recompensa>(), x + xs[i], y + reward_y, depth - 1);
        add_icon(e, xs[i]);
        // An unplaced reward still gets its flash and a faded icon, but skips the storing below.
        if (places[i] == RewardPlace::none) {
            if (Instance* icon = w.find(icons.back())) icon->image_alpha = unplaced_alpha;
            continue;
        }
        places[i] = store_reward_entry(e);
    }
    if (lost) janela_create_aviso_rapido("Mochila cheia.");
}

void ob_janela_recompensa::close_now() {
    destroy_icons();
    // Must precede continue_opener(), whose gift and bag branches set their own layer, 0 and 1;
    // restoring afterwards would undo them.
    global.menu_layer = menu_layer;
    continue_opener();
    // The follow-up receives this window and its first reward, so the window has to outlive the
    // call.
    run_reward_followup(reward_followup_of(world().kinds(), alvo), *this, items[0].item);
    world().destroy(*this);
}

ob_janela_recompensa* open_reward_window(platform::KindId opener, std::span<const RewardEntry> entries) {
    World& w = World::current();
    auto* win = w.create<ob_janela_recompensa>(w.view().x, w.view().y, "MENU_3");
    if (!win) return nullptr;
    // Filling the fields after creation is in time because on_create() doesn't read them; grant()
    // does, one frame later.
    win->alvo = opener;
    win->item_quant = static_cast<int>(entries.size());
    std::copy_n(entries.begin(), std::min(entries.size(), win->items.size()), win->items.begin());
    return win;
}

void open_reward_window(Instance& source, std::span<const RewardEntry> entries) {
    // Only the kind is kept, so the source may be gone by the time the window closes.
    open_reward_window(source.kind(), entries);
}

}  // namespace game
