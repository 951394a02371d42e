#include "frontend/startup_standin.hpp"

#include <cstdio>

#include "core/globals.hpp"
#include "core/room_change_hooks.hpp"
#include "core/run_options.hpp"
#include "platform/runtime/world.hpp"
#include "save/save_data.hpp"

namespace game {

void ob_startup_standin::on_create() {
    // As the title does on the PC build: the layout follows the gamepad, whatever the settings file says.
    if (global.game_versao == "PC")
        global.mostrar_botoes =
            world().input().pad_connected(static_cast<int>(global.maxpads)) ? layout_gamepad : layout_keyboard;
    if (run_options.continue_saved_game && sc_load_data(*this) == LoadOutcome::failed)
        std::fprintf(stderr, "the saved game could not be read; it is kept as %s and the game starts anew\n",
                     damaged_save_file);
    set_timer(0, frames_before_camp);
}

void ob_startup_standin::on_alarm(int n) {
    // As a game continued after the prologue does: through the camp's loading room, which binds its packs.
    if (n != 0) return;
    global.cena[0] = 1;
    if (const std::optional<FirstTrip>& trip = run_options.first_trip) {
        // A room asked for at start is reached as a traveller reaches it: through its region's loading room,
        // arriving where an exit into it puts the hero.
        if (trip->arrival) {
            global.hero_pos_x = trip->arrival->x;
            global.hero_pos_y = trip->arrival->y;
        }
        if (trip->plays()) {
            // A traveller comes from play: the play screen is up when he arrives (the camp's arrival takes it
            // down and back itself).
            global.menu_tela = 1;
            global.menu_layer = 0;
            global.camera_alvo = CameraTarget{platform::noone, global.hero};
            change_room_through(trip->loading_room, trip->room);
        }
        else world().goto_room(trip->room);
        return;
    }
    // A continued game starts at the camp of the region it was saved in.
    if (global.map_stage == 2) change_room_through("ro_load_stage_2_lobby", "ro_stage_2_lobby");
    else change_room_through("ro_load_stage_1_lobby", "ro_stage_1_lobby");
}

void ob_startup_standin::on_draw_gui() {
    platform::Renderer& r = world().renderer();
    double t = 1.0 - static_cast<double>(alarm[0]) / frames_before_camp;
    r.draw_rect(312, 280, 312 + 400 * t, 296, platform::make_color_rgb(120, 200, 255), 1, false);
    r.draw_rect(312, 280, 712, 296, platform::c_white, 1, true);
}

void register_startup_standin_kinds(platform::KindRegistry& reg) {
    reg.add<ob_startup_standin>("ob_startup_standin");
}

}  // namespace game
