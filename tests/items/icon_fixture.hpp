#pragma once
// A started room with the real catalogue, windows the test opens, and the items' hooks replaced by recorders
// (the hero's real poison and item flashes stay), so the icon and use-script tests see what was asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/script_caller.hpp"
#include "items/icon_creators.hpp"
#include "items/item_services.hpp"
#include "platform/runtime/world.hpp"
#include "tests/items/inventory_fixture.hpp"

namespace icon_test {

struct Asked {
    std::vector<std::string> toasts;
    std::vector<int> huds_removed;
    std::vector<game::Achievement> achievements;
    int descriptions_destroyed = 0, new_missions = 0;
    struct Opened {
        platform::InstanceId icon;
        double x, y;
    };
    std::vector<Opened> descriptions;
    std::vector<game::IconWindow> windows_open;
    bool cursor_over = false;
};
inline Asked asked;

struct IconFixture : inventory_test::InventoryFixture {
    platform::World& w = *tw.world;
    game::ItemServices saved = game::item_services();
    platform::Instance* owner = nullptr;

    IconFixture() {
        tw.memory_rooms["ro_icon_test"] = test_support::TestWorld::empty_room("ro_icon_test");
        w.start("ro_icon_test");
        asked = {};
        game::ItemServices& s = game::item_services();
        s.quick_toast = [](const std::string& text) { asked.toasts.push_back(text); };
        s.window_open = [](game::IconWindow which) {
            for (game::IconWindow o : asked.windows_open)
                if (o == which) return true;
            return false;
        };
        s.cursor_over = [](const platform::Instance&) { return asked.cursor_over; };
        s.open_description = [](game::ob_item_icon_parent& icon, double x, double y) {
            asked.descriptions.push_back({icon.id(), x, y});
        };
        s.destroy_descriptions = [] { ++asked.descriptions_destroyed; };
        s.remove_mission_hud = [](int id) { asked.huds_removed.push_back(id); };
        s.announce_new_missions = [] { ++asked.new_missions; };
        s.achievement = [](game::Achievement a) { asked.achievements.push_back(a); };
        s.open_reward = nullptr;  // the granting stubs stand for the windows
        s.open_mission_reward = nullptr;
        owner = w.create_depth(platform::kind<game::ob_render>(), 300, 200, -100);
    }
    ~IconFixture() override { game::item_services() = saved; }

    game::ob_item_icon_parent* icon(const std::string& name, double quant = 1, double lv = 1, double xp = 0,
                                    double slot = 0) {
        return game::item_create_icon(10, 20, inventory_test::key(name), quant, lv, xp, *owner, slot);
    }
    int count(const std::string& kind) const { return w.count(w.kinds().find(kind)); }
    platform::Instance* first(const std::string& kind) const { return w.first(w.kinds().find(kind)); }
    void frames(int n) { tw.frames(n); }
};

// Runs a use script as a plain caller standing for the named item.
inline void use_as(platform::World& w, game::Script script, const std::string& item) {
    platform::Instance* caller = w.create_depth(platform::kind<game::ob_render>(), 400, 300, -50);
    game::run_script_for(script, *caller, inventory_test::key(item));
}

}  // namespace icon_test
