#pragma once
// A flat room with ground and the hero for the hive, bees, bat, plant and fish, and the world's water body (a
// box that says whether the hero is in deep water).
#include <functional>
#include <string>

#include "core/globals.hpp"
#include "hero/hero.hpp"
#include "play/startup.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/play_test_kinds.hpp"
#include "tests/support/test_world.hpp"
#include "world/water_surface.hpp"

namespace flyer_test {

constexpr double floor_y = 800;
constexpr int room_w = 4096, room_h = 1024;

// The world's liquid surface; the test says whether it reports the hero deep.
using TestWater = game::o_water;
inline platform::KindId water_kind = platform::no_kind;
inline void register_water(platform::KindRegistry& reg) { water_kind = reg.find("o_water"); }

class FlyerRoom {
public:
    FlyerRoom() : tw(register_water, 1) {
        platform::RoomData room = test_support::TestWorld::empty_room("ro_flyer_test", room_w, room_h);
        room.layers[0].instances.push_back(
            platform::PlacedInstance{"ob_chao", 0, floor_y, double(room_w), double(room_h) - floor_y, {}, {}});
        tw.memory_rooms["ro_flyer_test"] = room;
        world().start("ro_flyer_test");
        game::run_startup_pass(world(), 1);
        game::global.menu_tela = 1;
        game::global.game_versao = "PC";
    }

    platform::World& world() { return *tw.world; }
    // The hero on the ground at x, with health to spare so that long fights play out.
    game::ob_hero& spawn_hero(double x) {
        game::global.hero_pos_x = x;
        game::global.hero_pos_y = floor_y;
        hero_ = world().create<game::ob_hero>(x, floor_y, "Instances");
        game::global.hero_hp = game::global.hero_hp_max = 100000;
        return *hero_;
    }
    game::ob_hero& hero() { return *hero_; }
    template <class T>
    T& place(double x, double y, const std::function<void(T&)>& init = {}) {
        return *world().create<T>(x, y, "Instances", [&](platform::Instance& i) {
            if (init) init(static_cast<T&>(i));
        });
    }
    // A body of water over the box (x1, y1)-(x2, y2).
    TestWater& water(double x1, double y1, double x2, double y2, bool hero_deep) {
        auto& w = *static_cast<TestWater*>(world().create(water_kind, x1, y1, "Instances"));
        w.sprite_index = world().sprites().get("sp_mask_chao");
        const platform::SpriteInfo& s = world().sprites().info(w.sprite_index);
        w.image_xscale = (x2 - x1) / s.width;
        w.image_yscale = (y2 - y1) / s.height;
        w.visible = false;
        w.no_fundo = hero_deep ? 1 : 0;
        return w;
    }
    void frame() { world().step_frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Frames until `done` holds, at most `limit`; how many ran.
    int frames_until(const std::function<bool()>& done, int limit) {
        int n = 0;
        while (!done() && n < limit) {
            frame();
            ++n;
        }
        return n;
    }

private:
    test_support::TestWorld tw;
    game::ob_hero* hero_ = nullptr;
};

}  // namespace flyer_test
