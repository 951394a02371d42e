#pragma once
// A flat in-memory room with ground for the hero tests, keys pushed frame by frame, and stand-ins for the
// kinds of other subsystems (enemies, interactive objects, a striker that requests enemy boxes) under their
// real family names when those are not registered yet.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/asset_manifest.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "core/interactive_base.hpp"
#include "play/startup.hpp"
#include "hero/hero.hpp"
#include "hero/hit_boxes.hpp"
#include "hero/touch_controls.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/test_world.hpp"

namespace hero_test {

using platform::Key;

constexpr double floor_y = 800;  // top of the ground
constexpr int room_w = 4096, room_h = 1024;

// A common enemy with a human-sized body and no rules of its own.
struct TestEnemy : game::ob_inimigo_parent {
    void on_create() override { sprite_index = world().sprites().get("sp_hero_parado_arma"); }
};

// Something the hero can talk to; counts how often its handler was armed and ran.
struct TestTalker : game::ob_interativo_parent {
    int talks = 0;
    void on_create() override { sprite_index = world().sprites().get("sp_hero_parado_arma"); }
    void on_alarm(int n) override {
        if (n == 11) ++talks;
    }
};

// Runs the test's request in its step, as an attacker would.
struct TestStriker : platform::Instance {
    static inline std::function<void()> request;
    void on_step() override {
        if (request) request();
    }
};

struct Kinds {
    platform::KindId enemy = platform::no_kind, talker = platform::no_kind, striker = platform::no_kind;
    platform::KindId stick = platform::no_kind;
};
inline Kinds test_kinds;

// The touch stick (the test sets its reading).
inline platform::KindId stick_kind() { return test_kinds.stick; }

inline void register_stand_ins(platform::KindRegistry& reg) {
    test_kinds.stick = platform::kind<game::ob_botao_comando_analogico>();
    test_kinds.enemy = reg.add_raw("test_enemy", platform::kind<game::ob_inimigo_parent>(),
                                   [] { return std::make_unique<TestEnemy>(); });
    test_kinds.talker = reg.add_raw("test_talker", platform::kind<game::ob_interativo_parent>(),
                                    [] { return std::make_unique<TestTalker>(); });
    test_kinds.striker = reg.add_raw("test_striker", platform::no_kind, [] { return std::make_unique<TestStriker>(); });
}

struct Block {
    double x, y, w, h;
    std::string kind = "ob_chao";
};

class HeroRoom {
public:
    // `screen`, when given, is the renderer the world draws into; `extra` registers a test's own kinds.
    explicit HeroRoom(std::vector<Block> blocks = {{0, floor_y, room_w, room_h - floor_y}},
                      std::unique_ptr<platform::Renderer> screen = nullptr,
                      std::function<void(platform::KindRegistry&)> extra = {})
        : tw(
              [&extra](platform::KindRegistry& reg) {
                  register_stand_ins(reg);
                  if (extra) extra(reg);
              },
              1, std::move(screen)) {
        game::use_asset_manifest(tw.sprites, GAME_DATA_DIR "/assets/manifest.json");
        platform::RoomData room = test_support::TestWorld::empty_room("ro_hero_test", room_w, room_h);
        for (const Block& b : blocks)
            room.layers[0].instances.push_back(platform::PlacedInstance{b.kind, b.x, b.y, b.w, b.h, {}, {}});
        tw.memory_rooms["ro_hero_test"] = room;
        world().start("ro_hero_test");
        game::global.skill = {};  // tests change the table; the start-up pass builds it again
        game::run_startup_pass(world(), 1);
        game::global.menu_tela = 1;
        game::global.game_versao = "PC";
        game::global.hero_noar = 0;
        game::global.analogico_movx = game::global.analogico_movy = 0;
        TestStriker::request = nullptr;
    }
    ~HeroRoom() { TestStriker::request = nullptr; }

    platform::World& world() { return *tw.world; }

    // The hero standing (or hanging) at (x, y), facing right.
    game::ob_hero& spawn(double x, double y = floor_y) {
        game::global.hero_pos_x = x;
        game::global.hero_pos_y = y;
        hero_ = world().create<game::ob_hero>(x, y, "Instances");
        return *hero_;
    }
    game::ob_hero& hero() { return *hero_; }
    platform::Instance& place(platform::KindId kind, double x, double y) {
        return *world().create(kind, x, y, "Instances");
    }

    void hold(Key k) { push(platform::InputEvent::Type::key_down, k); }
    void let_go(Key k) { push(platform::InputEvent::Type::key_up, k); }
    // A press that lasts one frame.
    void tap(Key k) {
        hold(k);
        frame();
        let_go(k);
    }
    void frame() { world().step_frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Frames until the hero's state changes (at most `limit`); how many were run.
    int frames_while_state(game::HeroState state, int limit = 600) {
        int n = 0;
        while (hero().state == state && n < limit) {
            frame();
            ++n;
        }
        return n;
    }

    test_support::TestWorld tw;

private:
    void push(platform::InputEvent::Type type, Key k) {
        platform::InputEvent e;
        e.type = type;
        e.key = k;
        world().input().push(e);
    }
    game::ob_hero* hero_ = nullptr;
};

// From now on a striker runs `make` in its step on every frame, as an attacker would, with the frame count
// from 0.
inline void strike_every_frame(HeroRoom& r, std::function<void(int)> make) {
    auto frame = std::make_shared<int>(0);
    TestStriker::request = [frame, make = std::move(make)] { make((*frame)++); };
    r.place(test_kinds.striker, 0, 0);
}

// An enemy box over the hero's body.
inline void enemy_box_at_hero(HeroRoom& r, double damage, double push = 6, game::HeroState hurt = game::HeroState::levando_dano,
                              double efreeze = 0, double dano_time = 26) {
    game::sc_ini_hit_mask_create(r.hero().x, r.hero().y, platform::kind<game::ob_hit_mask_ini>(),
                                 game::global.hero_sp_parado_arma, 1, 1, hurt, dano_time, push, 0, efreeze, damage);
}

}  // namespace hero_test
