// The black teleport screen and where each of its timers takes the party.
#include <algorithm>
#include <string>
#include <vector>

#include "core/camera.hpp"
#include "core/globals.hpp"
#include "core/room_change_hooks.hpp"
#include "core/view_fill.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/region_2_scenes.hpp"

namespace game {
namespace {

// The first boss's appearance fights on the arrival room's one floor around x 1300; the party lands well left of
// it, so that the scene's blows never reach the hero it holds.
constexpr double region_2_arrival_x = 300;

// Where each timer leads, so that the maps are read while the veil thickens.
struct Trip {
    int timer;
    std::vector<std::string> rooms;
};
const Trip trips[] = {
    {ob_cena_stage2_tela_preta_teleport::timer_to_region_2, {"ro_load_stage_2", "ro_stage_2_3"}},
    {ob_cena_stage2_tela_preta_teleport::timer_to_camp_site, {"ro_stage_2_2"}},
    {ob_cena_stage2_tela_preta_teleport::timer_out_of_arena, {"ro_stage_2_16"}},
};

}  // namespace

void open_teleport_screen(int timer, int frames) {
    platform::World& w = platform::World::current();
    auto* screen = w.create<ob_cena_stage2_tela_preta_teleport>(w.view().x, w.view().y, "HUD");
    if (screen) screen->set_timer(timer, std::max(frames, 1));
}

void ob_cena_stage2_tela_preta_teleport::on_step() {
    // Its creator sets the timer after making it.
    if (!destination_read_ahead_) {
        destination_read_ahead_ = true;
        for (const Trip& trip : trips)
            if (timer_running(trip.timer)) world().read_rooms_ahead(trip.rooms);
    }
    x = world().view().x;
    y = world().view().y;
    alpha += veil_per_frame;
}

void ob_cena_stage2_tela_preta_teleport::on_draw() { fill_view(platform::c_black, std::min(alpha, 1.0)); }

void ob_cena_stage2_tela_preta_teleport::on_alarm(int n) {
    switch (n) {
        case timer_to_region_2:
            global.map_stage = 2;
            sc_camera_alvo(global.hero, 0, 0);
            global.hero_pos_x = region_2_arrival_x;
            global.hero_pos_y = 1372;
            global.t_cont = 1;
            change_room_through("ro_load_stage_2", "ro_stage_2_3");
            break;
        case timer_to_camp_site:
            // Next door, so no loading room.
            global.prox_room = "ro_stage_2_2";
            global.load_room_end = "ro_stage_2_2";
            global.prox_load_room.clear();
            global.hero_pos_x = 2222;
            global.hero_pos_y = 2040;
            global.t_cont = 1;
            start_room_change_fade();
            break;
        case timer_out_of_arena:
            sc_camera_alvo(global.hero, 0, 0);
            global.hero_pos_x = 1410;
            global.hero_pos_y = 2885;
            world().goto_room("ro_stage_2_16");
            break;
        default: break;
    }
}

}  // namespace game
