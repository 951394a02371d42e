#include "play/load_room.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "assets/pack_housekeeping.hpp"
#include "assets/pack_release.hpp"
#include "assets/pack_report.hpp"
#include "core/draw_text_outline.hpp"
#include "core/draw_text_state.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/kind_lookup.hpp"
#include "core/play_controller.hpp"
#include "play/room_change.hpp"
#include "hero/hero.hpp"
#include "menus/mission_hud.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::World;

constexpr std::string_view title_room = "ro_title", title_loading_room = "ro_load_title";

// The title's loading room resets the arrival point for a new start.
constexpr double title_hero_x = 382, title_hero_y = 832;

// The stage-1 and stage-3 loaders have their last four steps only after the prologue; the stage-2 loading room
// skips the arrival scenes' six steps once the briefing is done.
constexpr std::array<LoadingRoom, 7> loading_rooms{{
    {"ro_load_title", Destination::title, 2, -1, 0, std::nullopt, true},
    {"ro_load_stage_1_lobby", Destination::stage_1_lobby, 11, -1, 0, 1, false},
    {"ro_load_stage_1", Destination::stage_1, 7, 0, 11, 1, false},
    {"ro_load_stage_2_lobby", Destination::stage_2_lobby, 11, -1, 0, 2, false},
    {"ro_load_stage_2", Destination::stage_2, 20, 2, 14, 2, false},
    {"ro_load_stage_3", Destination::stage_3, 7, 0, 11, std::nullopt, false},
    {"ro_load_combat_test", Destination::combat_test, 11, -1, 0, std::nullopt, false},
}};

void move_to_view_corner(platform::Instance& self) {
    self.x = self.world().view().x;
    self.y = self.world().view().y;
}

double pick(platform::World& w, const std::array<double, 3>& values) {
    return values[static_cast<std::size_t>(w.random().integer(2))];
}

}  // namespace

const std::string& room_after_loading() {
    return global.teleporte_room == 1 ? global.prox_room : global.load_room_end;
}

// ---------------------------------------------------------------- fades

void ob_trans_room_in::on_create() {
    image_alpha = 0;
    depth = fade_in_depth;
    set_timer(timer_check, first_check_frames);
}

void ob_trans_room_in::on_alarm(int n) {
    if (n != timer_check) return;
    if (image_alpha <= 1) {
        set_timer(timer_check, check_every_frames);
        return;
    }
    const bool through_loading = !global.prox_load_room.empty();
    const std::string target = through_loading ? global.prox_load_room : global.prox_room;
    // The request was checked when it was made; a map that went bad since must not leave the screen dark.
    if (!room_can_be_entered(target) || (through_loading && !room_can_be_entered(room_after_loading())) ||
        !world().goto_room(target))
        abandon_room_change();
}

void ob_trans_room_in::on_draw_begin() { move_to_view_corner(*this); }

void ob_trans_room_in::on_draw() {
    image_alpha += alpha_per_draw;
    fill_view(fade_colour, image_alpha);
}

void ob_trans_room_out::on_create() {
    persistent = true;
    image_alpha = 1;
    depth = fade_out_depth;
}

void ob_trans_room_out::on_draw_begin() { move_to_view_corner(*this); }

void ob_trans_room_out::on_draw() {
    image_alpha -= alpha_per_draw;
    fill_view(fade_colour, image_alpha);
}

// Gone once clear; removed outside the drawing so that nothing drawn this frame loses its instance.
void ob_trans_room_out::on_step() {
    if (image_alpha < 0) world().destroy(*this);
}

void ob_transicao_room::on_create() {
    global.load = 1;
    image_alpha = 0;
    depth = fade_in_depth;
}

void ob_transicao_room::on_step() {
    image_alpha += alpha_per_frame;
    if (image_alpha >= 1 && !leaving_) leaving_ = world().goto_room(global.prox_room);
}

void ob_transicao_room::on_draw() { fill_view(platform::c_white, image_alpha); }

// ---------------------------------------------------------------- the loading room

const LoadingRoom* loading_room_named(std::string_view room) {
    for (const LoadingRoom& r : loading_rooms)
        if (r.room == room) return &r;
    return nullptr;
}

int loading_room_steps(const LoadingRoom& room) {
    if (room.flag_cena < 0) return room.steps;
    return global.cena[static_cast<std::size_t>(room.flag_cena)] == 1 ? room.steps_when_flag_set : room.steps;
}

int load_progress_percent(double cont, double cont_file, double cont_file_max) {
    const long long done = std::llround(cont + cont_file);
    const long long total = std::llround(release_step_count + cont_file_max);
    if (total <= 0) return 100;
    return static_cast<int>((100 * done + total - 1) / total);
}

void ob_load::on_create() {
    global.load = 1;
    world().audio().stop_all();
    cont = 0;
    cont_max = release_step_count;
    cont_file = 0;
    cont_file_max = 0;
    script_load = nullptr;
    if (const LoadingRoom* room = loading_room_named(world().room())) {
        script_load = staged_loader_of(room->destination);
        cont_file_max = loading_room_steps(*room);
        // The packs are unpacked during the release steps and the pause; each loading step then only moves
        // its files into place.
        start_unpacking_for(room->destination, loading_room_steps(*room));
        if (room->map_stage) global.map_stage = *room->map_stage;
        title_ = room->title;
        if (title_) {
            global.hero_pos_x = title_hero_x;
            global.hero_pos_y = title_hero_y;
            global.hero_hp = global.hero_hp_max;
            global.hero = platform::kind<ob_hero>();
            world().destroy_all(platform::kind<ob_janela_missao_hud>());
        }
    }
    global.analogico_movx = 0;
    global.analogico_movy = 0;
    set_timer(timer_release, pause_frames);
}

// Each phase calls its script once per step at most: a script that fails to advance its counter would otherwise
// hold the player in the loading room for good.
void ob_load::on_alarm(int n) {
    const std::string& room = world().room();
    switch (n) {
        case timer_release:
            if (cont < cont_max && release_calls < cont_max) {
                ++release_calls;
                sc_load_null(cont);
                set_timer(timer_release, step_frames);
                return;
            }
            if (cont < cont_max)
                report_pack_problem_once("release stalled " + room,
                                         "loading room " + room + ": the release stopped at step " +
                                             std::to_string(static_cast<int>(cont)) + "; going on without the rest");
            arm_next_phase(timer_load);
            return;
        case timer_load:
            if (script_load != nullptr && cont_file < cont_file_max && load_calls < cont_file_max) {
                ++load_calls;
                script_load(cont_file);
                set_timer(timer_load, step_frames);
                return;
            }
            if (cont_file < cont_file_max)
                report_pack_problem_once("load stalled " + room,
                                         "loading room " + room + ": the loader stopped at step " +
                                             std::to_string(static_cast<int>(cont_file)) + " of " +
                                             std::to_string(static_cast<int>(cont_file_max)) +
                                             "; going on without the rest");
            arm_next_phase(timer_leave);
            return;
        case timer_leave: {
            // No waiting for the decodes still running: their textures are made as they finish, within the
            // frames' budget, and a picture shows from then on (headless and in screenshots a draw waits for it).
            sc_load_file_delete_all();
            if (global.teleporte_room != 1) global.prox_room = global.load_room_end;
            World& w = world();
            if (!w.room_readable(global.prox_room)) return leave_for_the_title();
            w.create_depth<ob_trans_room_out>(w.view().x, w.view().y, fade_out_depth);
            w.goto_room(global.prox_room);
            return;
        }
        default: return;
    }
}

// The destination went bad while the loading room ran and the room before is gone: the title is the one
// place left to go on from, as from the pause menu. The title's own loading room has nowhere else to go.
void ob_load::leave_for_the_title() {
    World& w = world();
    std::fprintf(stderr, "loading room %s: the room %s cannot be read; %s\n", w.room().c_str(),
                 global.prox_room.c_str(), title_ ? "staying here" : "going back to the title");
    if (title_) return;
    global.teleporte_room = 0;
    global.load_room_end = title_room;
    w.destroy_all(platform::kind<PlayController>());
    w.goto_room(std::string(title_loading_room));
}

// The world runs timers in number order and counts a timer armed from a lower-numbered one's handler down in the
// same pass, so the next phase's timer gets the frame back.
void ob_load::arm_next_phase(int timer) { set_timer(timer, pause_frames + 1); }

void ob_load::on_step() { y += wave(-0.5, 0.5, 2, 0); }

void ob_load::on_draw() {
    draw_self();
    if (title_) return;
    const std::string text = std::to_string(load_progress_percent(cont, cont_file, cont_file_max)) + "%";
    draw_set_font(static_cast<platform::FontId>(global.font_medium));
    draw_set_colour(platform::c_white);
    draw_set_alpha(1);
    draw_set_halign(platform::HAlign::center);
    draw_set_valign(platform::VAlign::middle);
    draw_text_outline_ext(x + percent_dx, y + percent_dy, text, 1.2, platform::c_black);
    draw_set_halign(platform::HAlign::left);
    draw_set_valign(platform::VAlign::top);
}

void ob_load::on_room_end() {
    global.load = 0;
    // The region left behind may have read pictures of its own (a boss's gate) that the next one never draws.
    world().renderer().flush_texture_cache();
    world().renderer().unread_first_use_pictures();
}

// ---------------------------------------------------------------- the loading icon

void ob_load_icon_1::on_create() { image_speed = 0.5; }

void ob_load_icon_1::on_step() {
    image_speed += 0.005;
    if (!timer_running(timer_puff)) set_timer(timer_puff, puff_frames);
}

void ob_load_icon_1::on_alarm(int n) {
    if (n != timer_puff) return;
    World& w = world();
    w.create_depth<ob_loadicon_effect_fumaca>(x, y, depth - 1);
    if (chance(sweat_chance)) w.create_depth<ob_loadicon_effect_suor>(x - 30, y - 80, depth - 1);
}

void ob_loadicon_effect_fumaca::on_create() {
    World& w = world();
    image_speed = 0;
    image_index = static_cast<double>(w.random().integer(1));
    image_xscale = image_yscale = 0.1;
    image_alpha = 0;
    set_timer(timer_rise, rise_frames);
    hspeed = pick(w, {-0.5, -0.25, -0.6});
    vspeed = pick(w, {-0.1, -0.05, -0.25});
}

void ob_loadicon_effect_fumaca::on_step() {
    image_xscale += 0.01;
    image_yscale += 0.01;
    image_alpha += timer_running(timer_rise) ? 0.09 : -0.04;
    if (image_alpha < 0) world().destroy(*this);
}

// A soft round puff; the two frames are two sizes of it.
void ob_loadicon_effect_fumaca::on_draw() {
    World& w = world();
    const double radius = (image_index < 1 ? 24 : 18) * image_xscale;
    w.renderer().draw_circle(x - w.draw_origin_x(), y - w.draw_origin_y(), radius,
                             platform::make_color_rgb(225, 225, 225), std::clamp(image_alpha, 0.0, 1.0), false);
}

void ob_loadicon_effect_suor::on_create() {
    vspeed = -0.5;
    hspeed = -0.2;
    image_alpha = 1;
}

void ob_loadicon_effect_suor::on_step() {
    vspeed += 0.01;
    image_alpha -= 0.02;
    if (image_alpha < 0) world().destroy(*this);
}

void ob_loadicon_effect_suor::on_draw() {
    World& w = world();
    w.renderer().draw_circle(x - w.draw_origin_x(), y - w.draw_origin_y(), 4, platform::make_color_rgb(150, 210, 255),
                             std::clamp(image_alpha, 0.0, 1.0), false);
}

void ob_load_title_ani::on_create() { image_speed = 0.2; }

void register_load_room_kinds(platform::KindRegistry& reg) {
    reg.add<ob_trans_room_in, ob_render>("ob_trans_room_in");
    reg.add<ob_trans_room_out, ob_render>("ob_trans_room_out");
    reg.add<ob_transicao_room, ob_render>("ob_transicao_room");
    // The loader's own picture is the dial over its progress; it draws no random effects, so a run through a
    // loading room draws the same numbers with or without it.
    reg.add<ob_load, ob_render>("ob_load").sprite("sp_load_dial");
    reg.add<ob_load_icon_1>("ob_load_icon_1").sprite("sp_load_icon");
    reg.add<ob_loadicon_effect_fumaca>("ob_loadicon_effect_fumaca");
    reg.add<ob_loadicon_effect_suor>("ob_loadicon_effect_suor");
    reg.add<ob_load_title_ani>("ob_load_title_ani").sprite("sp_load_icon");
}

}  // namespace game
