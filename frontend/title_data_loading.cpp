/*
 * Steps the two loading overlays through numbered timers: 0 loads the save, 1 chooses between the
 * adjust step and a plain wait, 2 runs sc_serve_data, and 3 hands over to the title and destroys
 * the overlay. Both overlays share after_load, hold_for_this_frame and draw_line, and their texto
 * picks the line drawn under the icon. The cloud overlay first polls the cloud slot in its step
 * and arms timer 0 only once the answer has been written to disk. When a load fails, the cloud
 * overlay goes to timer 3, while the other one carries on with timer 1.
 */
#include "frontend/title_data_loading.hpp"

#include <array>

#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/draw_text_state.hpp"
#include "core/globals.hpp"
#include "core/later_timer.hpp"
#include "core/translation.hpp"
#include "frontend/title.hpp"
#include "platform/io/files.hpp"
#include "platform/runtime/world.hpp"
#include "platform/services/cloud_slot.hpp"
#include "save/save_data.hpp"
#include "save/server_data.hpp"

namespace game {
namespace {

using platform::World;

constexpr double loading_speed = 0.3, cloud_speed = 0.15;
constexpr double line_dy = 30, outline_size = 1.2;
constexpr platform::Color outline_colour = platform::make_color_rgb(80, 25, 15);
constexpr double dim_alpha = 0.5;
constexpr double no_request = -1, waiting_request = 1;

// A later timer that a script arms from inside an earlier timer's handler is counted down once in this very
// frame's pass over the timers; one frame more keeps the waits the scripts give.
void hold_for_this_frame(platform::Instance& overlay, int timer) {
    // A wait of 1 becomes 2, loses one in this pass and still has 1 left for the next frame. A
    // timer that is not running stays as it is, so this can follow a script that may have armed
    // nothing.
    if (overlay.timer_running(timer)) overlay.alarm[static_cast<std::size_t>(timer)] += 1;
}

// Hands the layout to the title, which makes its buttons in the next frame.
void ask_title_for_buttons(int layout) {
    if (auto* title = World::current().first<ob_title>()) {
        title->botoes_div = layout;
        title->set_timer(ob_title::timer_buttons, 1);
    }
}

// What both overlays do after the load's save: the adjust step when the server flagged one, else a wait.
void after_load(platform::Instance& overlay, int& texto, int wait) {
    // Only this branch moves texto to 1, so the line about recent data appears only when an adjust
    // step runs.
    if (global.serve_ajustesave == 1) {
        sc_serve_ajustesave(overlay);
        hold_for_this_frame(overlay, 2);
        texto = 1;
    } else {
        arm_later_timer(overlay, 2, wait);
    }
}

void draw_line(const platform::Instance& overlay, int texto, bool cloud_load) {
    const std::string line = title_loading_line(texto, cloud_load);
    // Leaves before any draw setting is touched.
    if (line.empty()) return;
    draw_set_font(static_cast<platform::FontId>(global.font_medium));
    draw_set_halign(platform::HAlign::center);
    draw_set_valign(platform::VAlign::top);
    draw_set_colour(platform::c_white);
    draw_set_alpha(1);
    draw_text_outline_ext(overlay.x, overlay.y + line_dy, text(line), outline_size, outline_colour);
    // Only the horizontal alignment is put back; font, colour and alpha stay as set above.
    draw_set_halign(platform::HAlign::left);
}

}  // namespace

std::string title_loading_line(int texto, bool cloud_load) {
    static constexpr std::array<const char*, 3> lines{"Carregando dados...", "Verificando dados recentes...",
                                                      "Atualizando dados..."};
    // The third line belongs to the cloud load. The data loading also sets texto to 2 in its timer
    // 2, and from then on it draws its icon with no line.
    if (texto < 0 || texto > 2 || (texto == 2 && !cloud_load)) return "";
    return lines[static_cast<std::size_t>(texto)];
}

// ---- The data loading ----

void ob_title_carregando_dados::on_create() {
    texto = 0;
    image_speed = loading_speed;
    set_timer(0, first_check);
}

void ob_title_carregando_dados::on_alarm(int n) {
    const platform::FileFolder& folder = platform::working_directory();
    switch (n) {
        case 0:
            // A copy left by an interrupted cloud load is never applied.
            if (folder.exists(cloud_copy_file)) (void)folder.remove(cloud_copy_file);
            if (folder.exists(save_file)) {
                // The layout waits in the title's botoes_div until timer 3 reads it back: 1 with a
                // save file, 0 without.
                if (auto* title = world().first<ob_title>()) title->botoes_div = 1;
                if (sc_load_data(*this) == LoadOutcome::failed) set_timer(1, 1);  // go on with what is in memory
                hold_for_this_frame(*this, 1);
            } else {
                if (auto* title = world().first<ob_title>()) title->botoes_div = 0;
                // With no save there is nothing to load or adjust, so timers 1 and 2 are skipped.
                arm_later_timer(*this, 3, no_save_wait);
            }
            break;
        case 1: after_load(*this, texto, no_adjust_wait); break;
        case 2:
            sc_serve_data(*this);
            hold_for_this_frame(*this, 3);
            texto = 2;
            break;
        case 3: {
            // The fallback 0 has no effect, since ask_title_for_buttons does nothing when there is
            // no title.
            const ob_title* title = world().first<ob_title>();
            ask_title_for_buttons(title ? title->botoes_div : 0);
            world().destroy(*this);
            break;
        }
        default: break;
    }
}

void ob_title_carregando_dados::on_draw() {
    draw_self();
    draw_line(*this, texto, false);
}

// ---- The cloud load ----

void ob_title_load_game::on_create() {
    texto = 0;
    image_speed = cloud_speed;
    platform::cloud_slot().request_download();
    // Opens the gate at the top of on_step, which closes again at the first answer or at the time
    // limit.
    global.save_cloud = waiting_request;
}

void ob_title_load_game::on_step() {
    if (global.save_cloud == no_request) return;
    platform::CloudSlot& cloud = platform::cloud_slot();
    cloud.tick();
    // The outer optional is empty while no answer has come; the inner one is empty when the answer
    // brought no save text.
    std::optional<std::optional<std::string>> answer = cloud.poll();
    // waited goes up only on steps without an answer. The step that brings it to 600 makes up an
    // empty answer, which then takes the failure path below.
    if (!answer && ++waited >= answer_limit) answer = std::optional<std::string>{};
    if (!answer) return;
    global.save_cloud = no_request;
    const platform::FileFolder& folder = platform::working_directory();
    // Only a copy that was fully written leads to the load; an empty answer or a failed write goes
    // to timer 3, which gives the buttons back.
    if (*answer && folder.write_atomic(cloud_copy_file, **answer)) {
        if (!timer_running(0)) set_timer(0, load_after);
    } else if (!timer_running(3)) {
        set_timer(3, failure_wait);
    }
}

void ob_title_load_game::on_alarm(int n) {
    switch (n) {
        case 0:
            // The order matters: sc_load_data runs only if the copy is still there 150 frames
            // after it was written.
            if (!platform::working_directory().exists(cloud_copy_file) || sc_load_data(*this) == LoadOutcome::failed)
                arm_later_timer(*this, 3, failure_wait);
            hold_for_this_frame(*this, 1);
            break;
        case 1: after_load(*this, texto, no_adjust_wait); break;
        case 2:
            sc_serve_data(*this);
            hold_for_this_frame(*this, 3);
            texto = 2;
            break;
        case 3:
            // The old buttons go first, as the title makes a new set in the next frame. Layout 1
            // is asked for after a failure too, because both outcomes end here.
            world().destroy_all(platform::kind<ob_title_botao_parent>());
            ask_title_for_buttons(1);
            global.menu_layer = 1;
            world().destroy(*this);
            break;
        default: break;
    }
}

void ob_title_load_game::on_draw() {
    const platform::View& v = world().view();
    platform::Renderer& r = world().renderer();
    // The half-transparent black is drawn before the icon and the line so that it dims only what
    // lies behind them.
    r.draw_rect(v.x, v.y, v.x + v.w, v.y + v.h, platform::c_black, dim_alpha, false);
    draw_self();
    draw_line(*this, texto, true);
}

void register_title_loading_kinds(platform::KindRegistry& reg) {
    reg.add<ob_title_carregando_dados, ob_render>("ob_title_carregando_dados").sprite("sp_load_icon");
    reg.add<ob_title_load_game, ob_render>("ob_title_load_game").sprite("sp_load_icon");
}

}  // namespace game
