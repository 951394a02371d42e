// The quick compare arrow of a bag piece against what its slot now gets: up in green, down in red, and no
// arrow for an equal share or a worn piece.
#include <gtest/gtest.h>

#include <memory>

#include "core/compare_colours.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "items/catalogue.hpp"
#include "items/icon_creators.hpp"
#include "tests/support/draw_log.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
using test_support::Drawn;

TEST(CompareArrow, IsGreenUpAndRedDown) {
    auto log = std::make_unique<test_support::DrawLog>();
    test_support::DrawLog& screen = *log;
    test_support::TestWorld tw({}, 1, std::move(log));
    tw.memory_rooms["ro_arrows"] = test_support::TestWorld::empty_room("ro_arrows");
    ASSERT_TRUE(tw.world->start("ro_arrows"));
    game::inittranslations();  // the fonts the marks are drawn in
    platform::Instance* owner = tw.world->create_depth(platform::kind<game::ob_render>(), 300, 200, -100);
    // Rank 1, atri_cp 2, attack: a base of 2 + 2 x level 3 = 8.
    const platform::KindId sword = game::item_key_named("ob_item_arma_06_icon");
    struct Case {
        const char* what;
        double worn_attack;
        bool worn_icon;
        int greens, reds;
    } cases[] = {
        {"better than the worn share", 5, false, 1, 0},
        {"worse than the worn share", 12, false, 0, 1},
        {"equal", 8, false, 0, 0},
        {"the worn piece itself", 5, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        global.equ_arma_atk = c.worn_attack;
        auto* icon = c.worn_icon ? game::item_create_equip_icon(10, 20, sword, 1, 3, 0, *owner, 21)
                                 : game::item_create_icon(10, 20, sword, 1, 3, 0, *owner, 4);
        ASSERT_NE(icon, nullptr);
        tw.frames(1);
        int greens = 0, reds = 0;
        for (const Drawn& d : screen.screen()) {
            if (d.what != Drawn::What::text) continue;
            greens += d.colour == game::compare_higher_colour;
            reds += d.colour == game::compare_lower_colour;
        }
        EXPECT_EQ(greens, c.greens);
        EXPECT_EQ(reds, c.reds);
        tw.world->destroy(*icon);
        tw.frames(1);
    }
}

}  // namespace
