#pragma once
// A room with the usual layers, the real catalogue and the menus' reward windows, toasts and mission panels,
// and stand-ins for the openers and the objects their follow-ups reach (kinds of layers still to come).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.hpp"
#include "items/bag_windows.hpp"
#include "items/item_services.hpp"
#include "menus/reward_window.hpp"
#include "platform/runtime/fields.hpp"
#include "tests/items/inventory_fixture.hpp"
#include "tests/support/test_world.hpp"

namespace reward_test {

#define REWARD_STANDIN_FIELDS(F) \
    F(double, sp_default, -1)    \
    F(double, tutorial_id, 0)    \
    F(double, _id, -1)           \
    F(double, bau_open_quant, 0) \
    F(double, texto, 1)

class Standin : public game::ob_render {
public:
    GAME_FIELDS(Standin, game::ob_render, REWARD_STANDIN_FIELDS)
};

// The test's own opener, for windows that no game kind opens.
inline void register_standins(platform::KindRegistry& reg) { reg.add<Standin, game::ob_render>("reward_test_standin"); }

constexpr double view_x = 256, view_y = 64;

struct RewardFixture : ::testing::Test {
    test_support::ScopedWorkingDirectory wd{"reward_test"};  // the save that some follow-ups start
    test_support::TestWorld tw{register_standins};
    inventory_test::RecordingWindows windows;
    platform::World& w = *tw.world;

    RewardFixture() {
        game::set_inventory_windows(&windows);
        tw.memory_rooms["ro_reward_test"] = test_support::TestWorld::empty_room("ro_reward_test", 4096, 2048);
        EXPECT_TRUE(w.start("ro_reward_test"));
        w.view().x = view_x;
        w.view().y = view_y;
        inventory_test::fill_bag({});
        inventory_test::fill_storage({});
    }
    ~RewardFixture() override { game::set_inventory_windows(nullptr); }

    platform::KindId kind(const std::string& name) const { return w.kinds().find(name); }
    platform::Instance* make(const std::string& name, double x = 0, double y = 0) {
        return w.create_depth(kind(name), x, y, 0);
    }
    int count(const std::string& name) const { return w.count(kind(name)); }
    platform::Instance* first(const std::string& name) const { return w.first(kind(name)); }
    void frames(int n) { tw.frames(n); }

    game::RewardEntry item(const std::string& name, double quant, const std::string& tipo) const {
        return {inventory_test::key(name), quant, tipo};
    }
    game::RewardEntry pseudo(const std::string& name, double amount) const { return {kind(name), amount, "rec"}; }

    // Opens a reward window as the opener of that kind would.
    game::ob_janela_recompensa* open(const std::vector<game::RewardEntry>& entries,
                                     const std::string& opener = "reward_test_standin") {
        platform::Instance* source = make(opener);
        game::open_reward_window(*source, entries);
        return w.first<game::ob_janela_recompensa>();
    }
    // The confirm input held for one frame.
    void confirm_frame() {
        game::global.b_hud_confirm = 1;
        frames(1);
        game::global.b_hud_confirm = 0;
    }
    // Opens, waits until it may be closed and closes with the confirm input: the close runs in the last frame.
    void open_and_close(const std::vector<game::RewardEntry>& entries, const std::string& opener) {
        open(entries, opener);
        frames(61);
        confirm_frame();
        frames(1);
    }
};

}  // namespace reward_test
