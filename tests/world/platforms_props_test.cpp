// The scenery that follows a background layer by the name the rooms give it, the area cover and the bridge
// trunk, and the cave music switch: the swap 50 frames after each crossing of its height in the cave's entrance
// room, and the rooms that set a version on entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/globals.hpp"
#include "tests/support/hero_test_room.hpp"
#include "tests/world/placed_box.hpp"
#include "world/platforms_cave_music.hpp"
#include "world/platforms_props.hpp"

namespace {

using game::global;
using hero_test::floor_y;
using hero_test::HeroRoom;

// The test room again under another name, with the background layers, the cover layer and what the test
// places.
void enter(HeroRoom& r, const std::string& name, std::vector<platform::PlacedInstance> placed) {
    platform::RoomData room = r.tw.memory_rooms["ro_hero_test"];
    room.name = name;
    for (const char* layer : {"sp_parallax_fundo", "sp_parallax_fundo_2", "sp_parallax_frente", "hide_area"}) {
        platform::LayerData l;
        l.name = layer;
        room.layers.push_back(l);
    }
    for (auto& p : placed) room.layers[0].instances.push_back(std::move(p));
    r.tw.memory_rooms[name] = room;
    r.world().goto_room(name);
    r.frame();
}

platform::PlacedInstance prop(const std::string& parallax) {
    platform::PlacedInstance p{"ob_cenario_controle", 1000, 600, 0, 0, {}, {}};
    if (!parallax.empty()) p.values.push_back({"Parallax", parallax});
    return p;
}

TEST(ParallaxProp, FollowsTheLayerItsRoomNames) {
    struct Row {
        const char* parallax;
        const char* layer;  // null: it stays where it was placed
    };
    const Row rows[] = {
        {"sp_parallax_fundo", "sp_parallax_fundo"},
        {"sp_parallax_fundo_2", "sp_parallax_fundo_2"},
        {"sp_parallax_frente", "sp_parallax_frente"},
        {"", nullptr},
        {"fundo", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("Parallax \"") + row.parallax + "\"");
        HeroRoom r;
        r.spawn(2000);
        enter(r, "ro_parallax_test", {prop(row.parallax)});
        auto* piece = r.world().first<game::ob_cenario_controle>();
        ASSERT_NE(piece, nullptr);
        for (const char* layer : {"sp_parallax_fundo", "sp_parallax_fundo_2", "sp_parallax_frente"})
            r.world().layer(layer)->x = 0;
        r.world().layer("sp_parallax_fundo")->x = 40;
        r.world().layer("sp_parallax_fundo_2")->x = 80;
        r.world().layer("sp_parallax_frente")->x = -20;
        r.frame();
        const double expected = row.layer ? 1000 + r.world().layer(row.layer)->x : 1000;
        EXPECT_EQ(piece->x, expected);
    }
}

TEST(ParallaxProp, HidesDuringTheSpecialAttack) {
    HeroRoom r;
    r.spawn(2000);
    enter(r, "ro_parallax_test", {prop("")});
    auto* piece = r.world().first<game::ob_cenario_controle>();
    global.hero_especial = 1;
    r.frame();
    EXPECT_FALSE(piece->visible);
    global.hero_especial = 0;
    r.frame();
    EXPECT_TRUE(piece->visible);
}

TEST(AreaCover, OpensItsLayerTheFirstTimeTheHeroComesWithin80Px) {
    for (const double gap : {81.0, 80.0, 0.0}) {
        SCOPED_TRACE(gap);
        const bool opens = gap <= game::ob_cenario_hide_area::reach;
        HeroRoom r;
        auto& h = r.spawn(2000);
        enter(r, "ro_cover_test", {});
        platform::Rect hero_box;
        ASSERT_TRUE(r.world().bbox(h, hero_box));
        auto& cover = world_test::placed_box<game::ob_cenario_hide_area>(r.world(), hero_box.x2 + gap, 300,
                                                                         hero_box.x2 + gap + 400, floor_y);
        const platform::InstanceId id = cover.id();
        r.frames(2);
        EXPECT_EQ(r.world().layer("hide_area")->visible, !opens);
        EXPECT_EQ(r.world().exists(id), !opens);
        if (!opens) continue;
        h.x += 1000;  // the hero walks away: the area stays open
        r.frames(2);
        EXPECT_FALSE(r.world().layer("hide_area")->visible);
    }
}

// Within 20 px of its box the trunk turns half see-through while the hero passes more than 70 px below its y,
// and whole otherwise; farther off it keeps the look it last had.
TEST(BridgeTrunk, SeenFromWellBelowWhenCloseAndKeptFartherOff) {
    struct Row {
        const char* what;
        double gap, below, before, after;
    };
    const Row rows[] = {
        {"10 px off, 71 px below", 10, 71, 1, 0.5},
        {"10 px off, 70 px below", 10, 70, 0.5, 1},
        {"20 px off, 71 px below", 20, 71, 1, 1},
        {"20 px off, already see-through", 20, 71, 0.5, 0.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        HeroRoom r;
        auto& h = r.spawn(2000);
        r.frame();
        ASSERT_EQ(h.y, floor_y);
        platform::Rect hero_box;
        ASSERT_TRUE(r.world().bbox(h, hero_box));
        const double top = h.y - row.below;  // level with the hero's box, beside it
        auto& trunk = world_test::placed_box<game::ob_stage_2_tronco_ponte>(r.world(), hero_box.x2 + row.gap, top,
                                                                            hero_box.x2 + row.gap + 300, top + 40);
        trunk.image_alpha = row.before;
        r.frame();
        EXPECT_DOUBLE_EQ(trunk.image_alpha, row.after);
    }
}

// Only the cave version's file is there, so the music playing tells the versions apart.
struct CaveFile {
    test_support::ScopedWorkingDirectory dir{"cave_music"};
    CaveFile() {
        std::filesystem::create_directories(dir.dir);
        std::ofstream(dir.dir / "bgm_stage_1_2.ogg") << "cave";
    }
};
bool cave_music_playing(HeroRoom& r) {
    return global.bgm_stage_1 != platform::no_sound && r.world().audio().is_playing(global.bgm_stage_1);
}

TEST(CaveMusic, SwapsFiftyFramesAfterEachCrossingOfItsHeight) {
    CaveFile file;
    HeroRoom r;
    global.bgm_stage_1_modo = 1;
    global.bgm_stage_1 = platform::no_sound;
    auto& h = r.spawn(2000, 300);
    enter(r, "ro_stage_1_3", {{"ob_stage_1_music_cave", 192, 600, 0, 0, {}, {}}});
    h.y = 300;
    r.frame();
    EXPECT_EQ(global.bgm_stage_1_modo, 1);
    h.y = floor_y;  // down below it
    r.frame();
    EXPECT_EQ(global.bgm_stage_1_modo, 2);
    r.frames(48);
    EXPECT_FALSE(cave_music_playing(r));
    r.frames(2);
    EXPECT_TRUE(cave_music_playing(r)) << "the cave version, 50 frames on";
    // Up and down again quickly: both swaps come, in order, ending on the cave.
    h.y = 300;
    r.frames(10);
    EXPECT_EQ(global.bgm_stage_1_modo, 1);
    h.y = floor_y;
    r.frames(42);
    EXPECT_FALSE(cave_music_playing(r)) << "the surface swap came first";
    r.frames(10);
    EXPECT_TRUE(cave_music_playing(r));
    EXPECT_EQ(global.bgm_stage_1_modo, 2);
}

TEST(CaveMusic, SomeRoomsSetTheirVersionOnEntry) {
    struct Row {
        const char* room;
        double mode_before, mode_after;
    };
    const Row rows[] = {
        {"ro_stage_1_16", 1, 2}, {"ro_stage_1_20", 1, 2}, {"ro_stage_1_16", 2, 2}, {"ro_stage_1_19", 2, 1},
        {"ro_stage_1_22", 2, 1}, {"ro_stage_1_19", 1, 1}, {"ro_stage_1_2", 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.room) + " in mode " + std::to_string(int(row.mode_before)));
        CaveFile file;
        HeroRoom r;
        r.spawn(2000, 300);
        global.bgm_stage_1 = platform::no_sound;
        global.bgm_stage_1_modo = row.mode_before;
        enter(r, row.room, {{"ob_stage_1_music_cave", 192, 600, 0, 0, {}, {}}});
        EXPECT_EQ(global.bgm_stage_1_modo, row.mode_after);
        r.frames(60);
        EXPECT_EQ(global.bgm_stage_1_modo, row.mode_after) << "the hero's height counts only in the entrance room";
        EXPECT_EQ(cave_music_playing(r), row.mode_before == 1 && row.mode_after == 2);
    }
}

}  // namespace
