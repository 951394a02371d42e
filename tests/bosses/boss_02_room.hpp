#pragma once
// The second boss's arena in small: a closed box (floor, walls, ceiling) around her two places, the hero, and a
// striker that makes hero boxes from its step as his attacks do.
#include <functional>
#include <memory>
#include <string>

#include "bosses/boss_02.hpp"
#include "bosses/boss_02_tables.hpp"
#include "core/globals.hpp"
#include "hero/hero.hpp"
#include "hero/hit_boxes.hpp"
#include "play/startup.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/test_world.hpp"

namespace boss_02_test {

constexpr double floor_y = 2960;
constexpr double ceiling_y = 2400;
constexpr double wall_left = 0, wall_right = 1120;
constexpr int room_w = 1400, room_h = 3200;

struct Striker : platform::Instance {
    static inline std::function<void()> request;
    void on_step() override {
        if (request) request();
    }
};
inline platform::KindId striker_kind = platform::no_kind;

inline void register_test_kinds(platform::KindRegistry& reg) {
    striker_kind = reg.add_raw("test_boss_02_striker", platform::no_kind, [] { return std::make_unique<Striker>(); });
}

class Arena {
public:
    // `hero_x`: where the hero stands; a high hero stands on a ledge far above the arena's hazards.
    explicit Arena(double hero_x = 560, bool hero_on_ledge = false) : tw(register_test_kinds, 1) {
        platform::RoomData room = test_support::TestWorld::empty_room("ro_boss_02_test", room_w, room_h);
        auto solid = [&room](double x, double y, double w, double h) {
            room.layers[0].instances.push_back(platform::PlacedInstance{"ob_chao", x, y, w, h, {}, {}});
        };
        solid(0, floor_y, room_w, room_h - floor_y);
        solid(wall_left - 40, ceiling_y - 40, 40, floor_y - ceiling_y + 80);
        solid(wall_right, ceiling_y - 40, 40, floor_y - ceiling_y + 80);
        solid(0, ceiling_y - 40, room_w, 40);
        solid(0, ledge_y, room_w, 40);
        tw.memory_rooms[room.name] = room;
        world().start(room.name);
        game::run_startup_pass(world(), 1);
        game::global.menu_tela = 1;
        game::global.equ_red = 0;
        Striker::request = nullptr;
        world().create(striker_kind, 0, 0, "Instances");
        game::global.hero_pos_x = hero_x;
        game::global.hero_pos_y = hero_on_ledge ? ledge_y : floor_y;
        hero_ = world().create<game::ob_hero>(hero_x, game::global.hero_pos_y, "Instances");
    }
    ~Arena() { Striker::request = nullptr; }

    static constexpr double ledge_y = 400;

    platform::World& world() { return *tw.world; }
    game::ob_hero& hero() { return *hero_; }
    game::ob_bos_02& boss(double x = game::boss_02::left_x, int place = game::boss_02::left_place) {
        return *world().create<game::ob_bos_02>(x, floor_y, "Instances", [place](platform::Instance& i) {
            static_cast<game::ob_bos_02&>(i).move_set_list = place;
        });
    }
    // A hero box of that damage on the next frame, of the target's own shape laid over it.
    void strike_next_frame(const platform::Instance& target, double damage, bool during_special = false) {
        const double x = target.x, y = target.y;
        const platform::SpriteId shape = target.sprite_index;
        const double xs = target.image_xscale;
        Striker::request = [=] {
            if (during_special) game::global.hero_especial = 1;
            game::hit_mask_create(x, y, platform::kind<game::ob_hit_mask_hero>(), shape, xs, 0, 0, 10, damage, 0, 0);
            Striker::request = nullptr;
        };
    }
    void frame() { world().step_frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Steps until the condition holds; the frames it took, or -1 after `limit`.
    int frames_until(const std::function<bool()>& done, int limit) {
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (done()) return i;
        }
        return -1;
    }
    // Sets a state as her pick does, from its first picture.
    static void force(game::ob_bos_02& boss, game::EnemyState s) {
        boss.image_index = 0;
        boss.state = s;
    }
    // The hero at full HP; what he has lost since.
    void heal() { game::global.hero_hp = game::global.hero_hp_max; }
    double hp_lost() const { return game::global.hero_hp_max - game::global.hero_hp; }
    template <class T>
    int count() {
        return world().count(platform::kind<T>());
    }

private:
    test_support::TestWorld tw;
    game::ob_hero* hero_ = nullptr;
};

}  // namespace boss_02_test
