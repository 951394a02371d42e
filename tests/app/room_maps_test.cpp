// The room maps read ahead on the workers: what a room change gets is what a plain read gives, whatever the
// workers' timing, and what is kept stays bounded by the rooms the change may lead to.
#include "app/game/room_maps.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game/game.hpp"
#include "tests/support/test_world.hpp"
#include "world/warps.hpp"

namespace {

namespace fs = std::filesystem;

// A data folder whose rooms "a", "b" and "c" are copies of a real map; `missing` and `damaged` are not maps.
struct MapFolder {
    fs::path dir = test_support::unique_temp_dir("room_maps");
    MapFolder() {
        fs::remove_all(dir);
        fs::create_directories(dir / "rooms");
        for (const char* name : {"a", "b", "c"}) put(name, real_map());
        put("damaged", "{\"type\": \"map\", \"layers\": [");
    }
    ~MapFolder() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    static std::string real_map() {
        std::ifstream in(GAME_DATA_DIR "/rooms/ro_stage_2_16.json", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void put(const std::string& room, const std::string& text) const {
        std::ofstream(dir / "rooms" / (room + ".json"), std::ios::binary) << text;
    }
};

// Enough of a map to tell two apart.
std::string shape_of(const platform::RoomData& r) {
    std::string s = std::to_string(r.width) + "x" + std::to_string(r.height);
    for (const platform::LayerData& l : r.layers) s += " " + l.name + ":" + std::to_string(l.instances.size());
    return s + " grids:" + std::to_string(r.tiles.size());
}

// What the laid-out grids show: per layer, each tile's cell, tileset, frame and flips.
std::string tiles_of(const std::vector<std::vector<platform::TileGrid>>& layers) {
    std::string s;
    for (const auto& grids : layers) {
        s += "|";
        for (const platform::TileGrid& g : grids)
            for (std::size_t i = 0; i < g.cells.size(); ++i)
                if (const platform::Tile& t = g.cells[i]; t.tileset != platform::Tile::none)
                    s += std::to_string(i) + ":" + std::to_string(t.tileset) + "/" + std::to_string(t.frame) +
                         (t.flip_x ? "x" : "") + (t.flip_y ? "y" : "") + " ";
    }
    return s;
}

TEST(RoomMaps, WhatIsReadAheadIsWhatAPlainReadGives) {
    const MapFolder folder;
    const auto plain = game::load_room(folder.dir.string(), "a");
    ASSERT_TRUE(plain);
    struct Case {
        const char* what;
        bool ahead;
    };
    for (const Case c : {Case{"read ahead", true}, Case{"read at once", false}}) {
        SCOPED_TRACE(c.what);
        game::RoomMaps maps(folder.dir.string());
        if (c.ahead) maps.read_ahead({"a", "b"});
        for (int ask = 0; ask < 2; ++ask) {  // a change asks twice: can it be read, enter it
            const auto got = maps.read("a");
            ASSERT_TRUE(got);
            EXPECT_EQ(shape_of(*got), shape_of(*plain));
            // The tiles come laid out, so that entering the room does not lay out tens of thousands of them.
            ASSERT_EQ(got->layer_grids.size(), got->layers.size());
            EXPECT_EQ(tiles_of(got->layer_grids), tiles_of(platform::lay_out_tile_grids(*plain)));
        }
        EXPECT_FALSE(maps.read("missing"));
        EXPECT_FALSE(maps.read("../rooms/a")) << "a room name never reaches the file system unchecked";
    }
}

TEST(RoomMaps, KeepsOnlyTheRoomsNamedLastAndTheRoomReadLast) {
    const MapFolder folder;
    game::RoomMaps maps(folder.dir.string());
    ASSERT_TRUE(maps.read("a"));
    maps.read_ahead({"b", "c"});
    EXPECT_EQ(maps.held(), (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_TRUE(maps.read("b"));  // the hero takes the exit to b
    maps.read_ahead({"a"});       // whose only exit leads back
    EXPECT_EQ(maps.held(), (std::vector<std::string>{"a", "b"}));
}

TEST(RoomMaps, AMapThatCannotBeReadIsReadAgainAndSaysWhyEachTime) {
    const MapFolder folder;
    game::RoomMaps maps(folder.dir.string());
    maps.read_ahead({"damaged"});
    for (int ask = 0; ask < 2; ++ask) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(maps.read("damaged"));
        EXPECT_NE(testing::internal::GetCapturedStderr().find("room damaged:"), std::string::npos) << ask;
    }
    folder.put("damaged", MapFolder::real_map());  // mended: a refusal is not kept
    EXPECT_TRUE(maps.read("damaged"));
}

// Entering a room tells the map reader where its exits lead.
TEST(RoomMaps, EnteringARoomReadsItsExitsAhead) {
    test_support::TestWorld tw;
    std::vector<std::string> asked;
    tw.world->set_room_read_ahead([&](const std::vector<std::string>& names) { asked = names; });
    tw.boot();
    ASSERT_TRUE(tw.enter("ro_stage_2_8"));
    std::vector<std::string> exits;
    for (const auto exit_kind : {platform::kind<game::ob_warp>, platform::kind<game::ob_warp_y>,
                                 platform::kind<game::ob_warp_load>})
        tw.world->for_each_including_suspended(exit_kind(), [&](platform::Instance& e) {
            exits.push_back(static_cast<game::room_exit&>(e).target_r);
        });
    ASSERT_FALSE(exits.empty());
    for (const std::string& room : exits) EXPECT_NE(std::ranges::find(asked, room), asked.end()) << room;
    EXPECT_EQ(std::ranges::find(asked, "ro_stage_2_8"), asked.end()) << "not the room it is in";
}

}  // namespace
