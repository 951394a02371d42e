// The rooms whose dead end hides an area: stone tiles drawn in front of everything cover the stretch from the area
// cover to the room's edge, from its floor up past the room's top, until the hero comes near, and for the rest of
// the visit.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/game/game.hpp"
#include "tests/support/draw_log.hpp"
#include "tests/support/hero_test_room.hpp"
#include "world/platforms_props.hpp"

namespace {

using platform::PlacedInstance;
using platform::RoomData;

const char* const covered_rooms[] = {"ro_stage_1_15", "ro_stage_1_21", "ro_stage_2_13"};

const PlacedInstance* cover_of(const RoomData& room) {
    for (const auto& layer : room.layers)
        for (const auto& pi : layer.instances)
            if (pi.kind == "ob_cenario_hide_area") return &pi;
    return nullptr;
}

std::size_t layer_named(const RoomData& room, const std::string& name) {
    for (std::size_t i = 0; i < room.layers.size(); ++i)
        if (room.layers[i].name == name) return i;
    return room.layers.size();
}

TEST(HiddenAreaRooms, StoneCoversTheDeadEndInFrontOfEverything) {
    for (const char* name : covered_rooms) {
        SCOPED_TRACE(name);
        const auto room = game::load_room(GAME_DATA_DIR, name);
        ASSERT_TRUE(room);
        const PlacedInstance* cover = cover_of(*room);
        ASSERT_NE(cover, nullptr);
        const std::size_t hide = layer_named(*room, "hide_area"), instances = layer_named(*room, "Instances");
        ASSERT_LT(hide, room->layers.size());
        ASSERT_LT(instances, room->layers.size());
        EXPECT_EQ(room->layers[hide].type, platform::LayerType::tiles);
        EXPECT_LT(room->layers[hide].depth, room->layers[instances].depth) << "in front of the instances";

        const auto grid = std::find_if(room->tiles.begin(), room->tiles.end(),
                                       [&](const platform::TileGridData& g) { return g.layer == hide; });
        ASSERT_NE(grid, room->tiles.end());
        // Every cell between the cover's far side and the room's edge, from its floor to the top, holds stone.
        const bool left = cover->x + cover->width / 2 < room->width / 2.0;
        const double x1 = left ? 0 : cover->x, x2 = left ? cover->x + cover->width : room->width;
        const double floor = cover->y + cover->height;
        const double gx = room->layers[hide].x + grid->x, gy = room->layers[hide].y + grid->y;
        int covered = 0, cells = 0;
        for (double y = 0; y < floor; y += room->tile_height)
            for (double x = x1; x < x2; x += room->tile_width) {
                const int col = static_cast<int>((x - gx) / room->tile_width);
                const int row = static_cast<int>((y - gy) / room->tile_height);
                ++cells;
                if (col >= 0 && col < grid->columns && row >= 0 && row < grid->rows &&
                    grid->cells[static_cast<std::size_t>(row * grid->columns + col)] != 0)
                    ++covered;
            }
        EXPECT_GT(cells, 100);
        EXPECT_EQ(covered, cells);
        // Nothing below the floor: the ground's own tiles are there.
        const int floor_row = static_cast<int>((floor - gy) / room->tile_height);
        for (int col = 0; col < grid->columns; ++col)
            EXPECT_EQ(grid->cells[static_cast<std::size_t>(floor_row * grid->columns + col)], 0u) << col;
    }
}

TEST(HiddenAreaRooms, TheStoneDrawsUntilTheHeroComesWithin80PxThenGoesForTheVisit) {
    auto log = std::make_unique<test_support::DrawLog>();
    test_support::DrawLog& screen = *log;
    hero_test::HeroRoom r({}, std::move(log));
    test_support::give_every_sprite_a_texture(r.tw.sprites);
    const char* name = "ro_stage_1_21";
    const auto room = game::load_room(GAME_DATA_DIR, name);
    ASSERT_TRUE(room);
    const PlacedInstance* cover = cover_of(*room);
    ASSERT_NE(cover, nullptr);
    const std::size_t hide = layer_named(*room, "hide_area");
    const auto grid = std::find_if(room->tiles.begin(), room->tiles.end(),
                                   [&](const platform::TileGridData& g) { return g.layer == hide; });
    ASSERT_NE(grid, room->tiles.end());
    const std::uint32_t stone = *std::find_if(grid->cells.begin(), grid->cells.end(), [](auto c) { return c != 0; });
    const int stone_frame = static_cast<int>(stone - room->tilesets.front().first_gid);

    auto stone_drawn = [&] {
        const auto shown = screen.screen();
        return std::count_if(shown.begin(), shown.end(), [&](const test_support::Drawn& d) {
            return d.what == test_support::Drawn::What::frame && d.frame == stone_frame;
        });
    };
    // The hero some way off the cover, the view on the dead end.
    auto look_at_the_dead_end = [&] {
        platform::View& v = r.world().view();
        v.x = std::max(0.0, cover->x - 512);
        v.y = cover->y + cover->height - 400;
    };
    const double floor = cover->y + cover->height;
    const double away = cover->x + cover->width + game::ob_cenario_hide_area::reach + 200;
    platform::InstanceId hero_id = platform::noone;
    auto visit = [&] {
        ASSERT_TRUE(r.world().goto_room(name));
        r.frame();
        ASSERT_EQ(r.world().room(), name);
        if (r.world().exists(hero_id)) {
            r.hero().x = away;
            r.hero().y = floor;
        } else {
            hero_id = r.spawn(away, floor).id();
        }
        r.frames(2);
    };
    ASSERT_NO_FATAL_FAILURE(visit());
    for (int i = 0; i < 3; ++i) {
        look_at_the_dead_end();
        r.frame();
        EXPECT_GT(stone_drawn(), 100) << "the stone shows while the hero keeps away";
    }
    platform::Rect box;
    ASSERT_TRUE(r.world().bbox(r.hero(), box));
    // Within 80 px of the cover's box: the stone goes, and stays gone when he walks off.
    r.hero().x -= box.x1 - (cover->x + cover->width + game::ob_cenario_hide_area::reach - 1);
    r.frames(2);
    look_at_the_dead_end();
    r.frame();
    EXPECT_FALSE(r.world().layer("hide_area")->visible);
    EXPECT_EQ(stone_drawn(), 0);
    r.hero().x += 600;
    r.frames(30);
    look_at_the_dead_end();
    r.frame();
    EXPECT_EQ(stone_drawn(), 0);
    // The next visit finds it covered again.
    ASSERT_NO_FATAL_FAILURE(visit());
    look_at_the_dead_end();
    r.frame();
    EXPECT_GT(stone_drawn(), 100);
}

}  // namespace
