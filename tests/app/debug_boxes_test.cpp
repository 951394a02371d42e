// The debug overlay draws bodies, hit boxes and kind names over the scene when the game is asked for it, and
// nothing otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game/game.hpp"
#include "hero/hit_boxes.hpp"
#include "platform/audio/audio.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/picture_checking_renderer.hpp"
#include "core/ground.hpp"
#include "frontend/title.hpp"

namespace {

struct OverlayCase {
    bool debug_boxes;
    std::vector<std::string> names;  // sorted
    int outlines;
};

TEST(DebugBoxes, DrawsBoxesAndKindNamesOnlyWhenAsked) {
    const std::vector<OverlayCase> cases = {
        {false, {}, 0},
        {true, {"ob_chao", "ob_hit_mask_hero_defese"}, 2},
    };
    for (const OverlayCase& c : cases) {
        SCOPED_TRACE(c.debug_boxes ? "asked" : "not asked");
        test_support::PictureCheckingRenderer renderer;
        auto audio = platform::make_null_audio();
        platform::VirtualClock clock;
        game::GameOptions options;
        options.debug_boxes = c.debug_boxes;
        game::Game g({&renderer, audio.get(), &clock, nullptr}, options);
        platform::World& w = g.world();
        ASSERT_TRUE(w.start("ro_title"));
        w.destroy_all(platform::kind<game::ob_title>());  // a room with nothing else in it
        w.create_depth<game::ob_chao>(100, 400, 0);
        w.create_depth<game::ob_chao>(w.view().x + w.view().w + 500, 400, 0);  // out of view: not drawn
        w.create_depth<game::ob_hit_mask_hero_defese>(400, 300, 0);
        renderer.outlines.clear();
        renderer.text_lines.clear();
        g.step();
        std::vector<std::string> names = renderer.text_lines;
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.names);
        ASSERT_EQ(static_cast<int>(renderer.outlines.size()), c.outlines);
        if (c.outlines == 2) {
            EXPECT_NE(renderer.outlines[0], renderer.outlines[1]) << "a hit box looks like a body";
        }
    }
}

}  // namespace
