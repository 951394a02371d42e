#pragma once
// A flat room for the enemy base's tests: ground, the hero, a probe enemy that runs nothing but the shared
// states, and a striker that makes hero boxes from its step as the hero's attacks do.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "enemies/enemy_body.hpp"
#include "hero/hero.hpp"
#include "hero/hit_boxes.hpp"
#include "play/startup.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/test_world.hpp"

using game::EnemyState;

namespace enemy_test {

constexpr double floor_y = 800;
constexpr int room_w = 4096, room_h = 1024;

// An enemy with the Vudadur's pictures whose step is the shared states alone, so that what a test sees is the
// base's doing.
struct Probe : game::enemy_body {
    void on_create() override {
        enemy_body::on_create();
        sp_parado = sp_correndo = world().sprites().get("sp_ini_00_parado");
        sp_dano = world().sprites().get("sp_ini_00_dano");
        sp_dano_2 = world().sprites().get("sp_ini_00_dano_2");
        sp_dano_chao = world().sprites().get("sp_ini_00_dano_chao");
        sprite_index = sp_parado;
        noar = 0;
        hp_max = hp = 500;
    }
    void on_step() override {
        sc_ini_pause();
        if (state == EnemyState::pausa)
            sc_ini_state_pause();
        else if (state == EnemyState::seguir)
            sc_ini_state_seguir();
        else if (state == EnemyState::levando_dano)
            sc_ini_state_levando_dano();
        else if (state == EnemyState::morrendo)
            sc_ini_state_morrendo();
    }
};

// Runs the test's request in its step.
struct Striker : platform::Instance {
    static inline std::function<void()> request;
    void on_step() override {
        if (request) request();
    }
};

struct Kinds {
    platform::KindId probe = platform::no_kind, striker = platform::no_kind;
};
inline Kinds kinds;

inline void register_test_kinds(platform::KindRegistry& reg) {
    kinds.probe = reg.add_raw("test_probe_enemy", platform::kind<game::ob_inimigo_parent>(),
                              [] { return std::make_unique<Probe>(); });
    platform::KindRegistry::Builder(reg, kinds.probe).collides_with<game::ob_inimigo_parent>();
    kinds.striker = reg.add_raw("test_striker", platform::no_kind, [] { return std::make_unique<Striker>(); });
}

class EnemyRoom {
public:
    // `placed`: what the room places besides its ground.
    explicit EnemyRoom(const std::string& name = "ro_enemy_test", std::vector<platform::PlacedInstance> placed = {})
        : tw(register_test_kinds, 1) {
        platform::RoomData room = test_support::TestWorld::empty_room(name, room_w, room_h);
        room.layers[0].instances.push_back(
            platform::PlacedInstance{"ob_chao", 0, floor_y, double(room_w), double(room_h) - floor_y, {}, {}});
        for (auto& p : placed) room.layers[0].instances.push_back(std::move(p));
        tw.memory_rooms[name] = room;
        world().start(name);
        game::run_startup_pass(world(), 1);
        game::global.menu_tela = 1;
        Striker::request = nullptr;
        world().create(kinds.striker, 0, 0, "Instances");
    }
    ~EnemyRoom() { Striker::request = nullptr; }

    platform::World& world() { return *tw.world; }
    game::ob_hero& spawn_hero(double x) {
        game::global.hero_pos_x = x;
        game::global.hero_pos_y = floor_y;
        hero_ = world().create<game::ob_hero>(x, floor_y, "Instances");
        return *hero_;
    }
    Probe& probe(double x, double y = floor_y, int map_id = 0) {
        auto* p = world().create(kinds.probe, x, y, "Instances",
                                 [map_id](platform::Instance& i) { static_cast<Probe&>(i).map_id = map_id; });
        return static_cast<Probe&>(*p);
    }
    // A hero box over the target on the next frame, with the stun and push it gives (the target takes twice the
    // stun and half the push).
    void strike_next_frame(const platform::Instance& target, double damage, double stun = 10, double push_x = 0,
                           double push_y = 0) {
        const double x = target.x, y = target.y;
        platform::SpriteId shape = game::hit_shape(game::HitShape::slash);
        Striker::request = [=] {
            game::hit_mask_create(x, y, platform::kind<game::ob_hit_mask_hero>(), shape, 1, push_x, push_y, stun,
                                  damage, 0, 0);
            Striker::request = nullptr;
        };
    }
    void frame() { world().step_frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

private:
    test_support::TestWorld tw;
    game::ob_hero* hero_ = nullptr;
};

}  // namespace enemy_test
