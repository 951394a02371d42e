#include "frontend/start_options.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/room_change_hooks.hpp"
#include "core/run_options.hpp"
#include "frontend/pack_install.hpp"
#include "platform/runtime/world.hpp"
#include "save/save_data.hpp"

namespace game {

bool take_start_options(platform::Instance& caller) {
    if (run_options.start_taken || (!run_options.first_trip && !run_options.continue_saved_game)) return false;
    // Play never starts without its pictures and sounds: while a pack is missing the run goes on into the
    // updater, which asks to fetch it and comes back here once it is done.
    if (const std::vector<std::string> missing = packs_missing(); !missing.empty()) {
        std::fprintf(stderr, "the start option waits for %zu missing pack%s (%s first); the updater fetches them\n",
                     missing.size(), missing.size() == 1 ? "" : "s", missing.front().c_str());
        return false;
    }
    run_options.start_taken = true;
    platform::World& w = caller.world();
    // As the title does on the PC build: the layout follows the gamepad, whatever the settings file says.
    if (global.game_versao == "PC")
        global.mostrar_botoes =
            w.input().pad_connected(static_cast<int>(global.maxpads)) ? layout_gamepad : layout_keyboard;
    // A load that fails tells the player itself; the game then goes on from the start-up values.
    if (run_options.continue_saved_game) (void)sc_load_data(caller);
    if (const std::optional<FirstTrip>& trip = run_options.first_trip) {
        // A room asked for at start is reached as a traveller reaches it: through its region's loading room,
        // arriving where an exit into it puts the hero.
        if (trip->arrival) {
            global.hero_pos_x = trip->arrival->x;
            global.hero_pos_y = trip->arrival->y;
        }
        if (trip->plays()) {
            // As a game continued after the prologue does: through the loading room of where it goes, which
            // binds its packs. A traveller comes from play: the play screen is up when he arrives (the camp's
            // arrival takes it down and back itself).
            global.menu_tela = 1;
            global.menu_layer = 0;
            global.camera_alvo = CameraTarget{platform::noone, global.hero};
            global.cena[0] = 1;
            change_room_through(trip->loading_room, trip->room);
        }
        else w.goto_room(trip->room);
        return true;
    }
    // A continued game starts at the camp of the region it was saved in, past the prologue.
    global.cena[0] = 1;
    if (global.map_stage == 2) change_room_through("ro_load_stage_2_lobby", "ro_stage_2_lobby");
    else change_room_through("ro_load_stage_1_lobby", "ro_stage_1_lobby");
    return true;
}

}  // namespace game
