// An upward hook the top left unset is a wiring fault: its caller writes one line naming it to stderr (once,
// however often it is called), and what the caller does by itself still happens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "items/item_services.hpp"
#include "items/material_box.hpp"
#include "items/pickups_hooks.hpp"
#include "items/use_script_bodies.hpp"
#include "menus/gain_toasts.hpp"
#include "tests/items/icon_fixture.hpp"

namespace {

using game::global;
using icon_test::IconFixture;
using icon_test::use_as;
using inventory_test::bag_entries;
using inventory_test::Entry;
using inventory_test::fill_bag;

const std::string potion = "ob_item_use_01_icon", poison = "ob_item_use_09_icon", box = "ob_item_use_10_icon";

// The hooks are global tables, so both are copied while the members are built, before a case
// clears anything. The destructor puts the copies back even when a check ends the test early, and
// the loop reuses them between cases.
struct UnsetHook : IconFixture {
    game::ItemServices services = game::item_services();
    game::PickupHooks pickups = game::pickup_hooks();
    ~UnsetHook() override {
        game::item_services() = services;
        game::pickup_hooks() = pickups;
    }
    // The bag is filled with a single unit, so an empty bag afterwards shows that the script took
    // it out.
    void use(game::Script script, const std::string& item) {
        fill_bag({{item, 1}});
        use_as(w, script, item);
    }
    // Using the box only starts its opening; the 61 frames let it run to the point where the
    // reward is handed over, which is where open_reward is called.
    void run_out_a_box() {
        use(game::sc_item_use_10, box);
        frames(61);
    }
};

// One row per hook. `unset` needs no fixture because it clears a global; `call` has to reach the
// hook each time it runs, since it runs twice.
struct HookCase {
    const char* hook;
    std::function<void()> unset;
    std::function<void(UnsetHook&)> call;
    // What the caller still does without the hook.
    std::function<void(UnsetHook&)> still;
};

TEST_F(UnsetHook, AnUnsetHookIsReportedOnceAndItsCallersOwnWorkIsDone) {
    const HookCase cases[] = {
        {"use_flash", [] { game::item_services().use_flash = nullptr; },
         [](UnsetHook& f) {
             // Starting at 10 of 100 leaves room for the heal to show as a rise.
             global.hero_hp_max = 100;
             global.hero_hp = 10;
             f.use(game::sc_item_use_01, potion);
         },
         [](UnsetHook&) {
             EXPECT_GT(global.hero_hp, 10) << "healed";
             EXPECT_TRUE(bag_entries().empty()) << "used up";
         }},
        {"poison_hero", [] { game::item_services().poison_hero = nullptr; },
         [](UnsetHook& f) { f.use(game::sc_item_use_09, poison); },
         [](UnsetHook&) { EXPECT_TRUE(bag_entries().empty()) << "used up"; }},
        {"destroy_descriptions", [] { game::item_services().destroy_descriptions = nullptr; },
         [](UnsetHook& f) { f.use(game::sc_item_use_10, box); },
         [](UnsetHook& f) { EXPECT_TRUE(f.w.exists<game::ob_item_manual_sordido_animacao>()); }},
        {"open_reward", [] { game::item_services().open_reward = nullptr; }, [](UnsetHook& f) { f.run_out_a_box(); },
         [](UnsetHook&) {
             const std::vector<Entry> bag = bag_entries();
             // ASSERT_EQ returns from this lambda alone: it keeps bag[0] from being read in an
             // empty bag, while the test goes on to the second call.
             ASSERT_EQ(bag.size(), 1u) << "the drawn material is stored, not lost";
             EXPECT_TRUE(game::item_definition(game::item_key_named(bag[0].name))->type == "mate");
         }},
        {"gain_toast_live", [] { game::pickup_hooks().gain_toast_live = nullptr; },
         [](UnsetHook&) { game::count_into_gain_toast(game::Currency::gold, 5, 30, 0, 0); },
         [](UnsetHook& f) { EXPECT_TRUE(f.w.exists<game::ob_janela_colect_gold>()) << "shown as a new toast"; }},
        {"gain_toast_new", [] { game::pickup_hooks().gain_toast_new = nullptr; },
         [](UnsetHook&) { game::count_into_gain_toast(game::Currency::gold, 5, 30, 0, 0); },
         [](UnsetHook& f) { EXPECT_FALSE(f.w.exists<game::ob_janela_colect_gold>()); }},
        // The second call finds the first one's toast live.
        {"gain_toast_add", [] { game::pickup_hooks().gain_toast_add = nullptr; },
         [](UnsetHook&) { game::count_into_gain_toast(game::Currency::gold, 5, 30, 0, 0); },
         [](UnsetHook& f) { EXPECT_TRUE(f.w.exists<game::ob_janela_colect_gold>()); }},
    };
    for (const HookCase& c : cases) {
        SCOPED_TRACE(c.hook);
        c.unset();
        testing::internal::CaptureStderr();
        c.call(*this);
        // Checked between the two calls, so it sees what a single call leaves behind. For
        // gain_toast_add that is the toast the first call made.
        c.still(*this);
        c.call(*this);
        // The capture spans both calls and the check between them, and the text is compared whole:
        // a second report or any other output to stderr fails the case.
        const std::string err = testing::internal::GetCapturedStderr();
        const std::string line = std::string("items: ") + c.hook + ": the hook is unset (the layer that fills it registered no kinds), so its call is lost\n";
        EXPECT_EQ(err, line) << "one line, however often it is called";
        // Each case must lack just its own hook, so the saved tables go back before the next row
        // clears another.
        game::item_services() = services;
        game::pickup_hooks() = pickups;
        w.destroy_all(platform::kind<game::ob_item_manual_sordido_animacao>());
        // A toast left over from one case would be found live by the next. In the gain_toast_new
        // case the gain would then be added to it, and the check that no toast exists would fail.
        w.destroy_all(platform::kind<game::ob_janela_colect_gold>());
        frames(1);
    }
}

}  // namespace
