#pragma once
// The first boss's room in small: a floor at y 832, the portal, a front stone and two exits, with the region's
// crystals counted as the test says; the hero is placed by the test. The boss and the captain are registered
// with their own classes while their owners have not registered them yet.
#include <string>

#include "bosses/boss_01.hpp"
#include "bosses/boss_01_arena.hpp"
#include "bosses/boss_01_intro.hpp"
#include "bosses/boss_01_lines.hpp"
#include "core/globals.hpp"
#include "hero/hero.hpp"
#include "people/captain.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/test_world.hpp"
#include "world/warps.hpp"

namespace boss_1_test {

constexpr double floor_y = 832;
constexpr double portal_x = 2362, portal_y = floor_y - game::ob_gate_boss::height;

inline void register_still_to_come(platform::KindRegistry& reg) {
    if (reg.find("ob_npc_parent") == platform::no_kind)
        reg.add<game::ob_npc_parent, game::ob_interativo_parent>("ob_npc_parent");
    if (reg.find("ob_npc_03") == platform::no_kind)
        reg.add<game::ob_npc_03, game::ob_npc_parent>("ob_npc_03").sprite("sp_npc_03_parado");
    if (reg.find("ob_bos_01") == platform::no_kind)
        reg.add<game::ob_bos_01, game::ob_inimigo_parent>("ob_bos_01").sprite("sp_bos_01_parado");
}

struct Visit {
    int crystals = 7;
    bool boss_beaten = false;
    bool intro_seen = false;
};

class BossRoom {
public:
    static constexpr const char* name = "ro_boss_1_test";
    static constexpr int room_w = 4608, room_h = 1472;

    explicit BossRoom(const Visit& v = {}) : tw(register_still_to_come, 1) {
        game::global.cena[0] = 1;
        game::global.cena[1] = v.intro_seen ? 1 : 0;
        game::global.bos_s1_1_complete = v.boss_beaten ? 1 : 0;
        game::global.map_stage = 1;
        game::global.cristal_gate_cont[1] = v.crystals;
        game::global.t_cont = 1;
        platform::RoomData room = test_support::TestWorld::empty_room(name, room_w, room_h);
        auto& placed = room.layers[0].instances;
        placed.push_back({"ob_chao", 0, floor_y, double(room_w), double(room_h) - floor_y, {}, {}});
        placed.push_back({"ob_gate_boss", portal_x, portal_y, 0, 0, {}, {}});
        placed.push_back({"ob_gate_pedra_frente", portal_x - 40, floor_y - 280, 0, 0, {}, {}});
        for (double y : {320.0, 704.0}) placed.push_back({"ob_warp", 0, y, 32, 128, {}, {}});
        tw.memory_rooms[name] = room;
        world().start(name);
        game::global.menu_tela = 1;
    }

    platform::World& world() { return *tw.world; }
    game::ob_hero& spawn_hero(double x) {
        game::global.hero_pos_x = x;
        game::global.hero_pos_y = floor_y;
        return *world().create<game::ob_hero>(x, floor_y, "Instances");
    }
    void frame() { world().step_frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Plays the frames as a player who reads each line at once: a line shown is answered on the next frame, the
    // way the balloon moves the counter on and fires the speaker's step. Stops when `done` holds.
    template <class Done>
    int play_talk_until(Done done, int limit) {
        for (int f = 0; f < limit; ++f) {
            if (done()) return f;
            game::ob_cena_bos_intro* director = world().first<game::ob_cena_bos_intro>();
            const bool armed = director && director->timer_running(game::ob_cena_bos_intro::timer_dialogue);
            const double step = game::global.t_cont;
            frame();
            director = world().first<game::ob_cena_bos_intro>();
            // A line was shown when the step ran and left the counter where it was; a silent step moves it.
            if (armed && director && !director->timer_running(game::ob_cena_bos_intro::timer_dialogue) &&
                game::global.t_cont == step && game::boss_01_line(static_cast<int>(step))) {
                game::global.t_cont += 1;
                director->set_timer(game::ob_cena_bos_intro::timer_dialogue, 1);
            }
        }
        return limit;
    }

private:
    test_support::TestWorld tw;
};

}  // namespace boss_1_test
