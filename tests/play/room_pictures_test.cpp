// Rooms of each region and the HUD as a player arrives in them, drawn by the software renderer through the real
// game and written into the build folder for the picture book.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/sdl_system.hpp"
#include "tests/support/picture_book.hpp"
#include "tests/support/room_picture_run.hpp"

namespace {

struct RoomShot {
    const char* room;
    const char* file;
    game::GameBuild build;
};

class RoomPictures : public testing::TestWithParam<RoomShot> {};

TEST_P(RoomPictures, AsThePlayerArrives) {
    const RoomShot& shot = GetParam();
    platform::sdl::SdlSystem sdl{platform::sdl::SdlSystem::Mode::headless};
    if (!sdl.ok()) GTEST_SKIP() << "no software renderer here";
    test_support::RoomPictureRun run("room_pictures");
    ASSERT_TRUE(run.arrive(shot.room, 5, shot.build));
    // The fade-in over and the companion settled beside the hero.
    run.frames(180);
    EXPECT_TRUE(test_support::save_picture(*run.renderer, shot.file));
}

INSTANTIATE_TEST_SUITE_P(
    Regions, RoomPictures,
    testing::Values(RoomShot{"ro_stage_1_lobby", "room_region_1_camp.png", game::GameBuild::pc},
                    RoomShot{"ro_stage_1", "room_region_1_field.png", game::GameBuild::pc},
                    RoomShot{"ro_stage_1_12", "room_region_1_cave.png", game::GameBuild::pc},
                    RoomShot{"ro_stage_2_lobby", "room_region_2_camp.png", game::GameBuild::pc},
                    RoomShot{"ro_stage_2", "room_region_2_forest.png", game::GameBuild::pc},
                    RoomShot{"ro_stage_2_8", "room_region_2_deep_water.png", game::GameBuild::pc},
                    RoomShot{"ro_stage_3", "room_region_3.png", game::GameBuild::pc},
                    RoomShot{"ro_stage_1_2", "hud_keyboard.png", game::GameBuild::pc},
                    RoomShot{"ro_stage_1_2", "hud_touch.png", game::GameBuild::android}),
    [](const testing::TestParamInfo<RoomShot>& shot) {
        std::string name = shot.param.file;
        return name.substr(0, name.find('.'));
    });

}  // namespace
