// The rooms' tile art as the maps hold it: tilesets the asset manifest draws, ground tiles whose surface lies
// exactly on the ground's collision box, earth under every floor down past the room's bottom and out past its
// sides, pits that show a chasm, pools that lie in a basin of ground, backdrops on the layers the play controller
// scrolls, the secret walls' false stone over each wall; and in a tiled room the ground is left to its tiles.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

// The ground tileset's tile names, by their number in a room.
std::string ground_tile_name(const RoomData& r, std::uint32_t id) {
    static const std::vector<std::string> names = [] {
        std::ifstream in(GAME_DATA_DIR "/assets/manifest.json");
        const nlohmann::json doc = nlohmann::json::parse(in);
        std::vector<std::string> out;
        for (const auto& p : doc.at("builtin").at("pictures"))
            if (p.at("sprite") == "sp_tiles_chao")
                for (const auto& t : p.at("look").at("tiles")) out.push_back(t.at("name").get<std::string>());
        return out;
    }();
    for (const auto& ts : r.tilesets)
        if (ts.sprite == "sp_tiles_chao" && id >= ts.first_gid && id < ts.first_gid + names.size())
            return names[id - ts.first_gid];
    return {};
}

std::vector<int> layers_where(const RoomData& r, bool (*wanted)(const std::string&)) {
    std::vector<int> out;
    for (size_t i = 0; i < r.layers.size(); ++i)
        if (wanted(r.layers[i].name)) out.push_back(static_cast<int>(i));
    return out;
}

bool earth_or_ground(const std::string& layer) { return layer.starts_with("chao") || layer == "terra"; }

bool any_tile(const RoomData& r, const std::vector<int>& layers, double x, double y) {
    for (int l : layers)
        if (tile_at(r, l, x, y)) return true;
    return false;
}

std::vector<const platform::PlacedInstance*> placed(const RoomData& r, const std::string& kind) {
    std::vector<const platform::PlacedInstance*> out;
    for (const auto& layer : r.layers)
        for (const auto& pi : layer.instances)
            if (pi.kind == kind) out.push_back(&pi);
    return out;
}

bool ground_covers(const RoomData& r, double x, double y) {
    for (const auto* g : placed(r, "ob_chao"))
        if (g->x <= x && x < g->x + g->width && g->y <= y && y < g->y + g->height) return true;
    return false;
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

// No floor stands on air: from the highest floor down, every place of the room shows ground or the earth behind
// it, down to the room's bottom and out past both sides as far as the view follows a hero who walks out 512 px.
TEST(RoomTileArt, EarthFillsEverythingUnderTheHighestFloor) {
    for (const auto& [name, room] : rooms()) {
        if (!has_tile_art(name)) continue;
        SCOPED_TRACE(name);
        const std::vector<int> layers = layers_where(room, earth_or_ground);
        double top = room.height;
        for (const auto* g : placed(room, "ob_chao")) top = std::min(top, g->y);
        int bare = 0;
        for (double x = -512 - 640 + 16; x < room.width + 512 + 640 && bare < 3; x += 64)
            for (double y = std::ceil(top / 32) * 32 + 16; y < room.height && bare < 3; y += 64)
                if (!any_tile(room, layers, x, y)) {
                    ++bare;
                    ADD_FAILURE() << "nothing drawn at " << x << ", " << y;
                }
    }
}

// A pit shows a chasm down to the room's bottom, with stones along its sides, not the sky behind the world.
TEST(RoomTileArt, PitsShowAChasm) {
    int pits = 0;
    for (const auto& [name, room] : rooms()) {
        if (!has_tile_art(name)) continue;
        SCOPED_TRACE(name);
        const int earth = layer_named(room, "terra");
        for (const auto* pit : placed(room, "ob_abismo")) {
            ++pits;
            ASSERT_GE(earth, 0);
            double ground = pit->y;  // the top of the ground beside it
            while (ground > 0 && ground_covers(room, pit->x - 16, ground - 1)) --ground;
            for (double y = ground + 16; y < room.height; y += 96) {
                EXPECT_TRUE(ground_tile_name(room, tile_at(room, earth, pit->x + pit->width / 2, y)).find("chasm") !=
                            std::string::npos)
                    << "no chasm at " << pit->x + pit->width / 2 << ", " << y;
                EXPECT_TRUE(ground_tile_name(room, tile_at(room, earth, pit->x + 16, y)).ends_with("left"))
                    << "no stones along the pit's side at " << pit->x << ", " << y;
            }
        }
    }
    EXPECT_GT(pits, 5);
}

// Deep water lies in the floor: ground under the whole pool, its sides at the water's edges up to above its
// surface, nothing solid in the water, and the fish swim inside it.
TEST(RoomTileArt, PoolsLieInABasin) {
    int pools = 0;
    for (const auto& [name, room] : rooms()) {
        if (!has_tile_art(name)) continue;
        SCOPED_TRACE(name);
        for (const auto* deep : placed(room, "ob_water_letidao")) {
            ++pools;
            const platform::PlacedInstance* water = nullptr;
            for (const auto* w : placed(room, "o_water"))
                if (w->x == deep->x) water = w;
            ASSERT_NE(water, nullptr) << "no surface over the deep zone at " << deep->x;
            const double left = water->x, right = water->x + water->width, top = water->y;
            const double bottom = water->y + water->height;
            for (double x = left + 16; x < right; x += 64) {
                EXPECT_TRUE(ground_covers(room, x, bottom + 1)) << "no basin floor under " << x;
                EXPECT_FALSE(ground_covers(room, x, top + 8)) << "ground in the water at " << x;
            }
            for (double y : {top - 8, (top + bottom) / 2, bottom - 8}) {
                EXPECT_TRUE(ground_covers(room, left - 8, y)) << "no left side at " << y;
                EXPECT_TRUE(ground_covers(room, right + 8, y)) << "no right side at " << y;
            }
            for (const auto* fish : placed(room, "ob_stage_2_peixe")) {
                if (left <= fish->x && fish->x < right) {
                    EXPECT_TRUE(top < fish->y && fish->y < bottom) << "a fish out of the water at " << fish->y;
                }
            }
        }
    }
    EXPECT_GE(pools, 4);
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
