#pragma once
// A room for the wave gates' tests, under the name of the gate's room so the gate and wave tables apply: ground,
// what the test places, the hero and the companion on request, and the battle's sound files in the working
// directory (the loading room would have extracted them there), so that its streams open.
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "enemies/enemy_body.hpp"
#include "enemies/enemy_rewards.hpp"
#include "hero/companion.hpp"
#include "hero/hero.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/test_world.hpp"

namespace wave_test {

inline const char* const battle_sound_files[] = {
    "bgm_stage_1_gate.ogg",    "sfx_quicktime_botao.ogg", "sfx_quicktime_botao_tap.ogg", "sfx_voice_narrador.ogg",
    "sfx_cria_ini.ogg",        "bgm_stage_1.ogg",         "bgm_stage_1_2.ogg",           "bgm_stage_2.ogg",
    "bgm_stage_1_amb.ogg",
};

struct SoundFolder {
    test_support::ScopedWorkingDirectory dir{"wave_room"};
    SoundFolder() {
        std::filesystem::create_directories(dir.dir);
        for (const char* f : battle_sound_files) std::ofstream(dir.dir / f) << "ogg";
    }
};

class WaveRoom {
public:
    // `before_start` sets what the room start must already find (the save's values).
    WaveRoom(const std::string& name, int width, int height, double floor,
             std::vector<platform::PlacedInstance> placed = {}, const std::function<void()>& before_start = {})
        : floor_y(floor) {
        platform::RoomData room = test_support::TestWorld::empty_room(name, width, height);
        room.layers[0].instances.push_back(
            platform::PlacedInstance{"ob_chao", 0, floor, double(width), double(height) - floor, {}, {}});
        for (auto& p : placed) room.layers[0].instances.push_back(std::move(p));
        tw.memory_rooms[name] = room;
        if (before_start) before_start();
        world().start(name);
        game::run_startup_pass(world(), 1);
        game::global.menu_tela = 1;
    }

    platform::World& world() { return *tw.world; }
    platform::Audio& audio() { return *tw.audio; }
    game::ob_hero& spawn_hero(double x) {
        game::global.hero_pos_x = x;
        game::global.hero_pos_y = floor_y;
        return *world().create<game::ob_hero>(x, floor_y, "Instances");
    }
    game::ob_riza& spawn_companion(double x) { return *world().create<game::ob_riza>(x, floor_y - 120, "Instances"); }
    // Runs the death routine of every enemy a wave or round brought that is out by now; how many.
    int kill_wave_enemies() {
        std::vector<game::enemy_body*> out;
        world().for_each(platform::kind<game::ob_inimigo_parent>(), [&](platform::Instance& e) {
            if (auto* b = dynamic_cast<game::enemy_body*>(&e); b && b->wave_made == 1) out.push_back(b);
        });
        for (game::enemy_body* b : out) game::sc_ini_morrendo_fim(*b);
        return static_cast<int>(out.size());
    }
    void frame() { world().step_frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    const double floor_y;

private:
    SoundFolder sounds;
    test_support::TestWorld tw;
};

inline platform::PlacedInstance placed(const std::string& kind, double x, double y,
                                       std::vector<std::pair<std::string, platform::FieldValue>> values = {}) {
    platform::PlacedInstance p{kind, x, y, 0, 0, {}, {}};
    for (auto& [field, value] : values) p.values.emplace_back(field, value);
    return p;
}

}  // namespace wave_test
