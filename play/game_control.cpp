#include "play/game_control.hpp"

#include <cstdio>

#include "bag/hero_menubag.hpp"
#include "core/effects_objects.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "core/hero_stats.hpp"
#include "core/run_options.hpp"
#include "hero/special_effects.hpp"
#include "platform/runtime/world.hpp"
#include "play/play_control.hpp"
#include "play/room_read_ahead.hpp"
#include "play/startup.hpp"
#include "save/clock_time.hpp"
#include "story/cutscene_kit.hpp"

namespace game {

using platform::World;

namespace {
// Rooms where arriving without a play controller starts one. A game continued in the second region arrives
// at its camp, which needs one as much as the first region's.
constexpr const char* play_start_rooms[] = {"ro_stage_1_lobby", "ro_stage_1_boss", "ro_stage_2_lobby"};

bool is_pc() { return global.game_versao == "PC"; }

bool starts_play(const std::string& room) {
    for (const char* r : play_start_rooms)
        if (room == r) return true;
    // A run asked to begin in a room of its own plays there as a continued game does at its camp.
    const std::optional<FirstTrip>& trip = run_options.first_trip;
    return trip && trip->plays() && trip->room == room;
}

// A sound switch follows its volume, with 0.1 itself leaving it as it was.
void apply_one_volume(double& volume, std::string& on, platform::EmitterId emitter) {
    if (volume < 0.1) volume = 0;
    if (volume > 1) volume = 1;
    if (volume > 0.1) on = "true";
    else if (volume < 0.1) on = "false";
    World::current().audio().set_emitter_gain(emitter, on == "true" ? volume : 0);
}

int highest_connected_pad() {
    const platform::Input& in = World::current().input();
    int found = -1;
    for (int pad = 0; pad < in.pad_slot_count(); ++pad)
        if (in.pad_connected(pad)) found = pad;
    return found;
}

}  // namespace

std::string clock_text_from(const platform::DateTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}

void apply_volumes() {
    apply_one_volume(global.bgm_volume, global.bgm_ligado, global.bgm);
    apply_one_volume(global.sfx_volume, global.sfx_ligado, global.sfx);
}

void level_up_and_derive() {
    World& w = World::current();
    if (global.hero_xp >= global.hero_xp_max) {
        double carry = global.hero_xp - global.hero_xp_max;
        if (global.sfx_lvup != platform::no_sound && !w.audio().is_playing(global.sfx_lvup))
            w.audio().play(global.sfx, global.sfx_lvup, false);
        global.hero_lv += 1;
        global.hero_ajuste_lv = level_adjustment(global.hero_lv);
        global.hero_ajuste_lv_hp = level_adjustment_hp(global.hero_lv);
        global.hero_hp = global.hero_hp_max;  // the old level's maximum; the new one follows below
        if (const HeroBody* hero = the_hero()) {
            if (!w.exists<ob_effect_levelup>()) w.create<ob_effect_levelup>(hero->x, hero->y - 100, "HUD");
        }
        w.for_each<ob_hero_menubag>([](ob_hero_menubag& portrait) { portrait.level_up = 1; });
        global.hero_xp_max = level_threshold(global.hero_lv, global.xp_drop);
        global.hero_status_point += 1;
        global.hero_xp = carry;
    }
    recompute_hero_stats();
}

void compute_confirm_cancel() {
    const platform::Input& in = World::current().input();
    int pad = static_cast<int>(global.maxpads);
    bool confirm = in.pad_pressed(pad, platform::PadButton::face1);
    bool cancel = in.pad_pressed(pad, platform::PadButton::face2);
    if (is_pc()) {
        confirm = confirm || in.key_pressed(platform::Key::c);
        cancel = cancel || in.key_pressed(platform::Key::x);
    }
    global.b_hud_confirm = confirm ? 1 : 0;
    global.b_hud_cancel = cancel ? 1 : 0;
}

void sc_render() {
    World& w = World::current();
    const platform::View& v = w.view();
    platform::Rect keep{v.x - 2, v.y - 2, v.x - 2 + v.w, v.y - 2 + v.h};
    w.suspend_region(keep, true, w.first<ob_game_control>());
    w.wake_family(platform::kind<ob_render>());
    w.wake_family(platform::kind<ob_short_lived>());
    // What the view shows must run, or anything that once left the view would never come back.
    w.wake_region(keep);
}

void ob_game_control::on_create() {
    World& w = world();
    persistent = true;
    std::uint64_t seed = run_options.seed.value_or(
        static_cast<std::uint64_t>(platform::to_unix_seconds(w.clock().utc_now())) * 2654435761ull);
    run_startup_pass(w, seed);
    stored_clock = std::string(start_clock_text);
    if (is_pc()) (void)w.device().achievements_ready();  // the answer is not acted on
    set_timer(timer_next_room, first_room_frames);
    // The device clock drives the current time from the first frame on.
    set_timer(timer_clock_refresh, 1);
}

void ob_game_control::on_alarm(int n) {
    World& w = world();
    switch (n) {
        case timer_next_room: w.goto_next_room(); break;
        case timer_clock_refresh:
            global.serve_time = clock_text_from(w.clock().utc_now());
            global.serve_date = sc_serve_date(global.serve_time);
            set_timer(timer_clock_refresh, clock_refresh_frames);
            break;
        case timer_clock_reset:
            global.serve_time = stored_clock;
            global.serve_date = sc_serve_date(global.serve_time);
            break;
        case timer_culling: sc_render(); break;
        default: break;
    }
}

void ob_game_control::on_step() {
    World& w = world();
    apply_volumes();
    static const platform::LayerName hud_layer{"HUD"};
    if (global.cutscene == 1 && global.hero_especial == 0 && hud_layer.exists_in(w)) {
        if (!w.exists<ob_faixa_up_cutscene>()) w.create<ob_faixa_up_cutscene>(0, 0, "HUD");
        if (!w.exists<ob_faixa_donw_cutscene>()) w.create<ob_faixa_donw_cutscene>(0, 0, "HUD");
    }
    if (play_controller()) level_up_and_derive();
    compute_confirm_cancel();
    if (!timer_running(timer_culling)) set_timer(timer_culling, static_cast<int>(0.5 * w.game_speed()));
}

void ob_game_control::on_global_left_pressed() {
    if (is_pc() || global.load != 0) return;
    const platform::Input& in = world().input();
    world().create<ob_effect_tap>(world().view().x + in.touch_x(0), world().view().y + in.touch_y(0), "HUD");
}

void ob_game_control::on_room_start() {
    World& w = world();
    if (!play_controller() && starts_play(w.room())) w.create<ob_partida_control>(w.view().x, w.view().y, "HUD");
    read_next_rooms_ahead();
    // Keeps the window the player chose in the options; the Android build has no window modes.
    // Checked before the cast: the settings file may hold any number.
    if (is_pc() && global.resolucao >= 0 && global.resolucao <= 4)
        w.device().set_window_mode(platform::window_mode_for_option(static_cast<int>(global.resolucao)));
    w.renderer().set_logical_size(static_cast<int>(global.wscreen), static_cast<int>(global.hscreen));
    w.view().w = global.wscreen;
    w.view().h = global.hscreen;
}

void ob_game_control::on_system_notice(const platform::SystemNotice& notice) {
    int pad = highest_connected_pad();
    if (notice.type == platform::SystemNotice::Type::gamepad_discovered) {
        if (pad >= 0) global.maxpads = pad;
        if (is_pc() && global.mostrar_botoes == 2) global.mostrar_botoes = 0;
        return;
    }
    // Losing one pad keeps reading another that is still connected.
    global.maxpads = pad >= 0 ? pad : 0;
    if (is_pc() && pad < 0 && global.mostrar_botoes == 0) global.mostrar_botoes = 2;
}

void ob_game_control::on_draw() {
#ifndef NDEBUG
    platform::Renderer& r = world().renderer();
    if (global.font_small != platform::no_font) {
        std::string text = "FPS = " + std::to_string(static_cast<int>(world().fps_measured() + 0.5));
        r.draw_text_line(static_cast<platform::FontId>(global.font_small), text, 32, 32, 1, 1, 0,
                         platform::c_white, platform::c_white, 1);
    }
#endif
}

void register_game_control_kinds(platform::KindRegistry& reg) {
    reg.add<ob_game_control, ob_render>("ob_game_control");
}

}  // namespace game
