#include "frontend/options_older_screen.hpp"

#include <algorithm>

#include "core/globals.hpp"
#include "core/ui_sound.hpp"
#include "frontend/options_rows.hpp"
#include "frontend/settings_file.hpp"
#include "platform/io/files.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using RowKind = platform::KindId (*)();

constexpr double start_scale = 0.1, scale_step = 0.2;

constexpr RowKind title_rows[] = {
    &platform::kind<ob_menu_options_botao_music>,  &platform::kind<ob_menu_options_botao_sound>,
    &platform::kind<ob_menu_options_botao_linguage>, &platform::kind<ob_menu_options_botao_layout>,
    &platform::kind<ob_menu_options_botao_google>, &platform::kind<ob_menu_options_botao_conta>,
    &platform::kind<ob_menu_options_botao_creditos>};
constexpr RowKind other_rows[] = {
    &platform::kind<ob_menu_options_botao_music>,  &platform::kind<ob_menu_options_botao_sound>,
    &platform::kind<ob_menu_options_botao_linguage>, &platform::kind<ob_menu_options_botao_layout>,
    &platform::kind<ob_menu_options_botao_save>,   &platform::kind<ob_menu_options_botao_title>,
    &platform::kind<ob_menu_options_botao_quit>};

void write_older_settings() {
    (void)write_settings(platform::working_directory(), SettingsWriter::older_options_screen);
}

}  // namespace

OptionsSlots older_options_slots(bool title_room) {
    OptionsSlots slots;
    slots.fill(platform::no_kind);
    const RowKind* rows = title_room ? title_rows : other_rows;
    for (std::size_t i = 0; i < std::size(title_rows); ++i) slots[i] = rows[i]();
    return slots;
}

void ob_menu_options_control_old::on_create() {
    image_xscale = image_yscale = start_scale;
    texto = 0;
    fechar = 0;
    grown_frames_ = 0;
    botao = older_options_slots(world().room() == "ro_title");
    cursor_posy_max = highest_row;
    cursor_posy = options_highlight_start();
    set_timer(timer_build, build_frames);
}

void ob_menu_options_control_old::on_alarm(int n) {
    if (n == timer_build) ob_menu_options_control::on_alarm(n);  // the rows of its slots, as the options screen
    else if (n == timer_close && fechar == 0) close_older();
}

// Every row kind of both lists goes, whichever room it was built in.
void ob_menu_options_control_old::close_older() {
    platform::World& w = world();
    w.destroy_all(platform::kind<ob_menu_options_botao_fechar>());
    for (const RowKind* rows : {title_rows, other_rows})
        for (std::size_t i = 0; i < std::size(title_rows); ++i) w.destroy_all(rows[i]());
    w.destroy_all(platform::kind<ob_menu_options_setas_parent>());
    w.destroy_all(platform::kind<ob_menu_options_gear>());
    play_ui_sound(ui_sound_close);
    write_older_settings();
    fechar = 1;
    texto = 0;
}

// The options screen's own step fades it, removes it and moves the highlight; only the size differs.
void ob_menu_options_control_old::on_step() {
    ob_menu_options_control::on_step();
    if (!alive()) return;
    if (fechar == 0) {
        // 0.2 of its size on the first frame, full size on the fifth.
        grown_frames_ = std::min(grown_frames_ + 1, 5);
        image_xscale = image_yscale = std::min(1.0, scale_step * grown_frames_);
    } else {
        image_xscale = image_yscale = std::max(0.0, image_xscale - scale_step);
    }
}

// As the options screen: the room going with the screen open would otherwise lose the changes.
void ob_menu_options_control_old::on_room_end() {
    if (fechar == 0) write_older_settings();
}

void register_older_options_kinds(platform::KindRegistry& reg) {
    reg.add<ob_menu_options_control_old, ob_menu_options_control>("ob_menu_options_control_old")
        .sprite("sp_menu_options_fundo");
}

}  // namespace game
