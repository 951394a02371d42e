#pragma once
// A flat room for the collect gates, the crystal break and the door: ground, the hero, the companion, the
// enemy tests' probe and striker; the prologue's crystal hands over to the real captain.
#include <memory>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "enemies/crystal_break.hpp"
#include "hero/companion.hpp"
#include "hero/hero.hpp"
#include "platform/runtime/world.hpp"
#include "tests/enemies/enemy_room.hpp"
#include "tests/support/test_world.hpp"

namespace gate_test {

using enemy_test::floor_y;

inline void register_gate_test_kinds(platform::KindRegistry& reg) { enemy_test::register_test_kinds(reg); }

// What the wave gates were lent, as the tests see it.
struct HandOverLog {
    int rewards_armed = 0, reward_frames = 0, battle_ends = 0;
    double end_x = 0, end_y = 0;
};
inline HandOverLog hand_over_log;

inline void lend_logging_hand_over() {
    hand_over_log = {};
    game::set_wave_gate_hand_over({
        [](platform::World&, int frames) {
            ++hand_over_log.rewards_armed;
            hand_over_log.reward_frames = frames;
        },
        [](platform::World&, double x, double y) {
            ++hand_over_log.battle_ends;
            hand_over_log.end_x = x;
            hand_over_log.end_y = y;
        },
    });
}

class GateRoom {
public:
    static constexpr const char* name = "ro_gate_test";
    static constexpr int room_w = 4096, room_h = 1024;

    // `placed`: what the room places besides its ground, in order. `prologue_done` sets global.cena[0] before
    // the room starts, as the gates read it at creation; the other globals keep their start-up values.
    explicit GateRoom(std::vector<platform::PlacedInstance> placed = {}, bool prologue_done = true)
        : tw(register_gate_test_kinds, 1) {
        game::global.cena[0] = prologue_done ? 1 : 0;
        platform::RoomData room = test_support::TestWorld::empty_room(name, room_w, room_h);
        room.layers[0].instances.push_back(
            platform::PlacedInstance{"ob_chao", 0, floor_y, double(room_w), double(room_h) - floor_y, {}, {}});
        for (auto& p : placed) room.layers[0].instances.push_back(std::move(p));
        tw.memory_rooms[name] = room;
        world().start(name);
        game::global.menu_tela = 1;
        enemy_test::Striker::request = nullptr;
        world().create(enemy_test::kinds.striker, 0, 0, "Instances");
        lent_before_ = game::wave_gate_hand_over();
        lend_logging_hand_over();
    }
    ~GateRoom() {
        enemy_test::Striker::request = nullptr;
        game::set_wave_gate_hand_over(lent_before_);
    }

    platform::World& world() { return *tw.world; }
    game::ob_hero& spawn_hero(double x) {
        game::global.hero_pos_x = x;
        game::global.hero_pos_y = floor_y;
        return *world().create<game::ob_hero>(x, floor_y, "Instances");
    }
    game::ob_riza& spawn_companion(double x, double y) { return *world().create<game::ob_riza>(x, y, "Instances"); }
    enemy_test::Probe& marked_enemy(double x, int map_id = 0) {
        auto* p = world().create(enemy_test::kinds.probe, x, floor_y, "Instances", [map_id](platform::Instance& i) {
            auto& probe = static_cast<enemy_test::Probe&>(i);
            probe.map_id = map_id;
            probe.ini_alvo = 1;
        });
        return static_cast<enemy_test::Probe&>(*p);
    }
    // A hero box over the target's position on the next frame.
    void strike_next_frame(const platform::Instance& target) {
        const double x = target.x, y = target.y;
        const platform::SpriteId shape = game::hit_shape(game::HitShape::slash);
        enemy_test::Striker::request = [=] {
            game::hit_mask_create(x, y, platform::kind<game::ob_hit_mask_hero>(), shape, 1, 0, 0, 0, 0, 0, 0);
            enemy_test::Striker::request = nullptr;
        };
    }
    void frame() { world().step_frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

private:
    test_support::TestWorld tw;
    game::WaveGateHandOver lent_before_;
};

// A placed instance with values given before its creation.
inline platform::PlacedInstance placed(const std::string& kind, double x, double y,
                                       std::vector<std::pair<std::string, platform::FieldValue>> values = {}) {
    platform::PlacedInstance p{kind, x, y, 0, 0, {}, {}};
    for (auto& [field, value] : values) p.values.emplace_back(field, value);
    return p;
}

}  // namespace gate_test
