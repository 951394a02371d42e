// The rooms' tile art as the maps hold it: tilesets the asset manifest draws, ground tiles whose surface lies
// exactly on the ground's collision box, backdrops on the layers the play controller scrolls, the secret walls'
// false stone over each wall; and in a tiled room the ground is left to its tiles.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "assets/asset_manifest.hpp"
#include "core/ground.hpp"
#include "platform/runtime/room.hpp"
#include "tests/support/test_world.hpp"
#include "world/room_set.hpp"

namespace {

using platform::RoomData;

const game::RoomSet& rooms() {
    static const game::RoomSet set = [] {
        std::vector<game::RoomProblem> problems;
        return game::load_room_set(std::string(GAME_DATA_DIR) + "/rooms", problems);
    }();
    return set;
}

// Read here, as each test may run in a process of its own.
const game::AssetManifest& manifest() {
    static const game::AssetManifest m = [] {
        std::ifstream in(GAME_DATA_DIR "/assets/manifest.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        return game::parse_asset_manifest(text.str(), error).value_or(game::AssetManifest{});
    }();
    return m;
}

bool has_tile_art(const std::string& name) { return name.starts_with("ro_stage_") || name == "ro_skill"; }

int layer_named(const RoomData& r, const std::string& name) {
    for (size_t i = 0; i < r.layers.size(); ++i)
        if (r.layers[i].name == name) return static_cast<int>(i);
    return -1;
}

// The tile number at a room position in the grids of one layer, 0 for none.
std::uint32_t tile_at(const RoomData& r, int layer, double x, double y) {
    for (const auto& g : r.tiles) {
        if (static_cast<int>(g.layer) != layer) continue;
        const double lx = x - r.layers[g.layer].x - g.x, ly = y - r.layers[g.layer].y - g.y;
        const int col = static_cast<int>(std::floor(lx / r.tile_width));
        const int row = static_cast<int>(std::floor(ly / r.tile_height));
        if (col < 0 || row < 0 || col >= g.columns || row >= g.rows) continue;
        if (std::uint32_t id = g.cells[static_cast<size_t>(row * g.columns + col)] & ~platform::tile_flag_bits)
            return id;
    }
    return 0;
}

TEST(RoomTileArt, TilesetsAreTheManifestsPictures) {
    int tiled = 0;
    for (const auto& [name, room] : rooms()) {
        if (!has_tile_art(name)) continue;
        ++tiled;
        SCOPED_TRACE(name);
        ASSERT_FALSE(room.tilesets.empty());
        for (const auto& ts : room.tilesets) {
            const game::PictureRecord* picture = nullptr;
            for (const auto& p : manifest().builtin_pictures)
                if (p.sprite == ts.sprite) picture = &p;
            ASSERT_NE(picture, nullptr) << ts.sprite << " is drawn by no picture of the manifest";
            EXPECT_EQ(picture->frames, ts.count) << ts.sprite;
            EXPECT_EQ(picture->frame_width, ts.tile_width) << ts.sprite;
            EXPECT_EQ(picture->frame_height, ts.tile_height) << ts.sprite;
        }
    }
    EXPECT_GT(tiled, 50);
}

// Each stretch of ground shows its surface on its collision box's top edge, wherever the room shows it: a tile of
// the ground layers begins at that very line, and none lies above it.
TEST(RoomTileArt, GroundTilesLieOnTheGroundsBoxes) {
    for (const auto& [name, room] : rooms()) {
        if (!has_tile_art(name)) continue;
        SCOPED_TRACE(name);
        const int instances = layer_named(room, "Instances");
        ASSERT_GE(instances, 0);
        std::vector<int> ground_layers;
        for (size_t i = 0; i < room.layers.size(); ++i)
            if (room.layers[i].name.starts_with("chao")) ground_layers.push_back(static_cast<int>(i));
        ASSERT_FALSE(ground_layers.empty());
        auto ground_tile = [&](double x, double y) {
            for (int l : ground_layers)
                if (tile_at(room, l, x, y)) return true;
            return false;
        };
        for (const auto& pi : room.layers[static_cast<size_t>(instances)].instances) {
            if (pi.kind != "ob_chao") continue;
            const double left = std::max(pi.x, 0.0), right = std::min(pi.x + pi.width, double(room.width));
            for (double x = std::ceil(left / 32) * 32 + 16; x + 16 <= right; x += 32) {
                EXPECT_TRUE(ground_tile(x, pi.y)) << "no ground at " << x << ", " << pi.y;
                EXPECT_FALSE(ground_tile(x, pi.y - 1)) << "ground above the surface at " << x << ", " << pi.y;
            }
        }
    }
}

TEST(RoomTileArt, BackdropsAndSecretWalls) {
    for (const auto& [name, room] : rooms()) {
        if (!has_tile_art(name)) continue;
        SCOPED_TRACE(name);
        for (const char* scrolled : {"sp_parallax_fundo", "sp_parallax_fundo_2"}) {
            const int layer = layer_named(room, scrolled);
            ASSERT_GE(layer, 0) << scrolled;
            bool any = false;
            for (const auto& g : room.tiles) any = any || static_cast<int>(g.layer) == layer;
            EXPECT_TRUE(any) << scrolled << " holds no backdrop";
        }
        const int secret = layer_named(room, "PAREDE_SECRET");
        for (const auto& layer : room.layers)
            for (const auto& pi : layer.instances) {
                if (pi.kind != "ob_cenario_parede_secret") continue;
                ASSERT_GE(secret, 0);
                for (double fx : {0.05, 0.5, 0.95})
                    for (double fy : {0.05, 0.5, 0.95})
                        EXPECT_TRUE(tile_at(room, secret, pi.x + pi.width * fx, pi.y + pi.height * fy))
                            << "the secret wall at " << pi.x << ", " << pi.y << " shows bare at " << fx << ", " << fy;
            }
    }
}

// The tiles picture the ground, so its blocks are not drawn over them; the platforms, off the tiles' grid, still
// draw themselves.
TEST(RoomTileArt, TheGroundIsLeftToItsTiles) {
    test_support::TestWorld tw;
    tw.world->start("ro_stage_1_3");
    int ground = 0, platforms = 0;
    tw.world->for_each(platform::kind<game::ob_chao>(), [&](platform::Instance& i) {
        if (dynamic_cast<game::ob_chao_medio*>(&i)) {
            ++platforms;
            EXPECT_TRUE(i.visible);
        } else {
            ++ground;
            EXPECT_FALSE(i.visible);
        }
    });
    EXPECT_GT(ground, 0);
    EXPECT_GT(platforms, 0);
}

}  // namespace
