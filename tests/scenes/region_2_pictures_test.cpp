// The second region's camp briefing, drawn by the software renderer through the real game and written into the
// build folder to look at: the captain and the camp's people at the new site, the captain's first line.
#include <gtest/gtest.h>

#include "core/globals.hpp"
#include "people/camp_people.hpp"
#include "people/captain.hpp"
#include "platform/runtime/world.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "scenes/region_2_scenes.hpp"
#include "story/cutscene_kit.hpp"
#include "story/dialogue_balloon.hpp"
#include "tests/support/picture_book.hpp"
#include "tests/support/room_picture_run.hpp"

namespace {

TEST(Region2Pictures, TheBriefingAtTheNewCampSite) {
    platform::sdl::SdlSystem sdl{platform::sdl::SdlSystem::Mode::headless};
    if (!sdl.ok()) GTEST_SKIP() << "no software renderer here";
    test_support::RoomPictureRun run("region_2_picture");
    ASSERT_TRUE(run.arrive("ro_stage_2_2", 5));
    platform::World& w = run.world();
    // The captain's talk in the first camp started the trip's scene mode, which holds to the briefing's end.
    game::sc_cutscene_start();
    ASSERT_TRUE(w.exists<game::ob_cena_stage_2_intro2>()) << "the briefing plays on the first arrival";
    for (int f = 0; f < 1200 && !w.exists<game::ob_balao_fala_enter>(); ++f) run.frames(1);
    ASSERT_TRUE(w.exists<game::ob_balao_fala_enter>()) << "the captain's first line is typed out";
    EXPECT_TRUE(w.exists<game::ob_npc_03>());
    EXPECT_TRUE(w.exists<game::ob_npc_01>());
    EXPECT_TRUE(test_support::save_picture(*run.renderer, "region_2_briefing.png"));
}

}  // namespace
