// A few rooms with their props, hazards and creatures, drawn by the software renderer through the real game with
// the hero beside one of them, and written into the build folder to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/runtime/world.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "tests/support/room_picture_run.hpp"
#include "tests/support/picture_book.hpp"

namespace {

TEST(RoomPropsPictures, RoomsWithTheirProps) {
    const struct Case {
        const char* room;
        const char* beside;  // the hero is put beside the first of these
        const char* file;
    } cases[] = {
        {"ro_stage_1_10", "ob_stage_1_tocha_chao", "props_cave.png"},
        {"ro_stage_1_9", "ob_barril", "props_open_country.png"},
        {"ro_stage_2_3", "ob_planta_chao", "props_forest.png"},
        {"ro_stage_1_boss", "ob_stage_1_tocha_chao", "props_boss_room.png"},
    };
    platform::sdl::SdlSystem sdl{platform::sdl::SdlSystem::Mode::headless};
    if (!sdl.ok()) GTEST_SKIP() << "no software renderer here";
    for (const Case& c : cases) {
        test_support::RoomPictureRun run("room_props_picture");
        ASSERT_TRUE(run.arrive(c.room, 5)) << c.room;
        run.frames(60);
        platform::World& w = run.world();
        platform::Instance* prop = w.first(w.kinds().find(c.beside));
        platform::Instance* hero = w.first(w.kinds().find("ob_hero"));
        ASSERT_NE(prop, nullptr) << c.room;
        ASSERT_NE(hero, nullptr) << c.room;
        hero->x = prop->x - 200;
        hero->y = prop->y - 8;
        run.frames(120);
        EXPECT_TRUE(test_support::save_picture(*run.renderer, c.file)) << c.room;
    }
}

}  // namespace
