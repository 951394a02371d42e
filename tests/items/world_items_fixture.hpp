#pragma once
// A room with a floor and a hero body that the test moves by hand, the real catalogue and bag, and the popups,
// toasts and gain toasts that drops and pickups ask for recorded instead of shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base_kinds.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "items/item_services.hpp"
#include "items/pickups.hpp"
#include "items/pickups_hooks.hpp"
#include "platform/runtime/world.hpp"
#include "tests/items/inventory_fixture.hpp"
#include "tests/support/test_world.hpp"

namespace world_items_test {

// Stands still where the test puts it, on its feet: its box is 28 px wide and 60 px tall above its position.
class Collector : public game::HeroBody {
public:
    void on_create() override { image_speed = 0; }
};

struct Popup {
    std::string name;
    double rank = 0, quant = 0;
    std::string type;
};
struct ToastEvent {
    game::Currency currency;
    bool made;  // a new toast, else an addition to the live one
    double amount;
    int hold;
};
struct Recorded {
    std::vector<Popup> popups;
    std::vector<std::string> toasts;
    std::vector<ToastEvent> gains;
    bool live[2] = {false, false};  // a gain toast of gold, of crystals, is on screen
};
inline Recorded recorded;

struct WorldItemsFixture : ::testing::Test {
    static constexpr double floor_y = 600;
    test_support::TestWorld tw{[](platform::KindRegistry& reg) {
        reg.add<Collector, game::ob_render>("items_test_collector").sprite("sp_hero_parado_arma");
    }};
    platform::World& w = *tw.world;
    inventory_test::RecordingWindows windows;
    game::ItemServices saved_services = game::item_services();
    game::PickupHooks saved_hooks = game::pickup_hooks();
    Collector* hero = nullptr;

    WorldItemsFixture() {
        game::set_inventory_windows(&windows);
        platform::RoomData room = test_support::TestWorld::empty_room("ro_items_test", 4096, 1024);
        room.layers[0].instances.push_back(platform::PlacedInstance{"ob_chao", 0, floor_y, 4096, 64, {}, {}});
        tw.memory_rooms["ro_items_test"] = room;
        w.start("ro_items_test");
        recorded = {};
        game::item_services().quick_toast = [](const std::string& text) { recorded.toasts.push_back(text); };
        game::PickupHooks& h = game::pickup_hooks();
        h.collect_popup = [](const platform::Instance&, const std::string& name, platform::SpriteId, double rank,
                             double quant, const std::string& type) {
            recorded.popups.push_back({name, rank, quant, type});
        };
        h.gain_toast_live = [](game::Currency c) { return recorded.live[static_cast<int>(c)]; };
        h.gain_toast_new = [](game::Currency c, double, double, double amount) {
            recorded.gains.push_back({c, true, amount, 0});
            recorded.live[static_cast<int>(c)] = true;
        };
        h.gain_toast_add = [](game::Currency c, double amount, int hold) {
            recorded.gains.push_back({c, false, amount, hold});
        };
        game::global.hero = platform::kind<Collector>();
        inventory_test::fill_bag({});
    }
    ~WorldItemsFixture() override {
        game::item_services() = saved_services;
        game::pickup_hooks() = saved_hooks;
        game::set_inventory_windows(nullptr);
    }

    // The hero body at (x, y), made when there is none.
    Collector& hero_at(double x, double y) {
        if (!hero) hero = w.create_depth<Collector>(x, y, 0);
        hero->x = x;
        hero->y = y;
        return *hero;
    }
    void frames(int n) { tw.frames(n); }
};

}  // namespace world_items_test
