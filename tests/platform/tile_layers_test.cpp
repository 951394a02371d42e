// Tile layers: read from Tiled maps (tilesets embedded, plain or Base64 data, groups that hold tiles and objects),
// refused when malformed, and drawn tile by tile, only what the view shows.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/io/base64.hpp"
#include "platform/runtime/room.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/draw_log.hpp"

namespace {

using namespace platform;

std::string base64_tiles(const std::vector<std::uint32_t>& ids) {
    std::string bytes;
    for (std::uint32_t id : ids)
        for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<char>((id >> (8 * k)) & 255));
    return base64_encode(bytes);
}

// A 4 x 2 map: a ground tileset of four 32 px tiles and a backdrop tileset of two 64 px ones; a tile layer, and a
// group named as a parallax layer holding a Base64 tile layer, a hidden one and an object layer.
std::string tiled_map(const std::string& tilesets, const std::string& ground_data, const std::string& group_child) {
    return R"({"width":4, "height":2, "tilewidth":32, "tileheight":32, "orientation":"orthogonal",
     "infinite":false, "tilesets":[)" +
           tilesets + R"(],
     "layers":[
      {"name":"chao", "type":"tilelayer", "width":4, "height":2, "data":)" +
           ground_data + R"(, "properties":[{"name":"depth", "type":"float", "value":10}]},
      {"name":"sp_parallax_fundo", "type":"group", "offsetx":6, "properties":[{"name":"depth", "type":"float",
       "value":900}], "layers":[
        {"name":"tiles", "type":"tilelayer", "width":4, "height":2, "offsety":-4, "encoding":"base64",
         "data":")" +
           base64_tiles({5, 0, 0, 6, 0, 0, 0, 0}) + R"("},
        {"name":"hidden", "type":"tilelayer", "visible":false, "width":4, "height":2,
         "data":[1,1,1,1,1,1,1,1]},
        {"name":"objects", "type":"objectgroup", "objects":[{"type":"ob_moinho", "x":40, "y":50}]})" +
           group_child + R"(]}]})";
}

const std::string good_tilesets =
    R"({"firstgid":1, "name":"chao", "tilewidth":32, "tileheight":32, "tilecount":4, "columns":4,
        "image":"any.png", "properties":[{"name":"sprite", "type":"string", "value":"sp_tiles_chao"}]},
       {"firstgid":5, "name":"fundo", "tilewidth":64, "tileheight":64, "tilecount":2, "columns":2,
        "image":"other.png", "properties":[{"name":"sprite", "type":"string", "value":"sp_tiles_fundo"}]})";
// Tile 2 flipped left to right, tile 3 upside down.
const std::string good_ground = "[1,0,2147483650,4, 0,1073741827,0,0]";

TEST(TileLayers, ReadsTilesetsTileLayersAndGroups) {
    std::string error;
    auto room = parse_tiled_room("ro_tiles", tiled_map(good_tilesets, good_ground, ""), &error);
    ASSERT_TRUE(room) << error;
    EXPECT_EQ(room->tile_width, 32);
    ASSERT_EQ(room->tilesets.size(), 2u);
    EXPECT_EQ(room->tilesets[1].sprite, "sp_tiles_fundo");
    EXPECT_EQ(room->tilesets[1].first_gid, 5u);
    EXPECT_EQ(room->tilesets[1].count, 2);
    EXPECT_EQ(room->tilesets[1].tile_height, 64);

    ASSERT_EQ(room->layers.size(), 2u);
    EXPECT_EQ(room->layers[0].type, LayerType::tiles);
    EXPECT_DOUBLE_EQ(room->layers[0].depth, 10);
    const LayerData& group = room->layers[1];
    EXPECT_EQ(group.name, "sp_parallax_fundo");
    EXPECT_EQ(group.type, LayerType::instances);
    EXPECT_DOUBLE_EQ(group.x, 6);
    EXPECT_DOUBLE_EQ(group.depth, 900);
    ASSERT_EQ(group.instances.size(), 1u) << "the group's objects are placed on the group's layer";
    EXPECT_EQ(group.instances[0].kind, "ob_moinho");

    ASSERT_EQ(room->tiles.size(), 2u) << "the hidden tile layer in the group is left out";
    EXPECT_EQ(room->tiles[0].layer, 0u);
    EXPECT_EQ(room->tiles[0].cells,
              (std::vector<std::uint32_t>{1, 0, 2 | tile_flip_x, 4, 0, 3 | tile_flip_y, 0, 0}));
    EXPECT_EQ(room->tiles[1].layer, 1u);
    EXPECT_DOUBLE_EQ(room->tiles[1].y, -4);
    EXPECT_EQ(room->tiles[1].cells, (std::vector<std::uint32_t>{5, 0, 0, 6, 0, 0, 0, 0}));
}

TEST(TileLayers, RefusesMalformedTilesAndTilesets) {
    const std::string no_sprite = R"({"firstgid":1, "tilewidth":32, "tileheight":32, "tilecount":4})";
    const std::string overlapping =
        good_tilesets.substr(0, good_tilesets.find("{\"firstgid\":5")) +
        R"({"firstgid":3, "tilewidth":32, "tileheight":32, "tilecount":2,
            "properties":[{"name":"sprite", "value":"sp_x"}]})";
    struct Case {
        const char* what;
        std::string tilesets, ground, group_child, reason;
    };
    const Case cases[] = {
        {"external tileset", R"({"firstgid":1, "source":"chao.tsj"})", "[]", "", "external tileset"},
        {"tileset without its sprite", no_sprite, "[]", "", "\"sprite\""},
        {"tilesets overlapping", overlapping, "[]", "", "overlap"},
        {"a tile of no tileset", good_tilesets, "[1,0,0,7, 0,0,0,0]", "", "tile 7 is in no tileset"},
        {"a rotated tile", good_tilesets, "[1,0,0,536870913, 0,0,0,0]", "", "rotated"},
        {"too few tiles", good_tilesets, "[1,0,0,4, 0,0,0]", "", "holds 7 tiles, the layer 8"},
        {"not a tile number", good_tilesets, "[1,0,0,-4, 0,0,0,0]", "", "not a tile number"},
        {"data as text that is not Base64", good_tilesets, "\"AAAA\"", "", "not Base64"},
        {"an image layer in a group", good_tilesets, good_ground, R"(, {"name":"x", "type":"imagelayer"})",
         "only object and tile layers"},
        {"a group in a group", good_tilesets, good_ground, R"(, {"name":"x", "type":"group", "layers":[]})",
         "only object and tile layers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(parse_tiled_room("ro_bad", tiled_map(c.tilesets, c.ground, c.group_child), &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // Compressed data needs a decompressor the game does not carry: the map says how to save it instead.
    std::string compressed = tiled_map(good_tilesets, "\"eJxjYGBgAAAABAAB\"", "");
    compressed.insert(compressed.find("\"data\":\"eJ"), R"("encoding":"base64", "compression":"zlib", )");
    std::string error;
    EXPECT_FALSE(parse_tiled_room("ro_bad", compressed, &error));
    EXPECT_NE(error.find("CSV or uncompressed Base64"), std::string::npos) << error;
}

// A world whose room holds one tile layer, drawn into a log.
struct TileWorld {
    KindRegistry reg;
    SpriteRegistry sprites;
    test_support::DrawLog log;
    std::unique_ptr<Audio> audio = make_null_audio();
    VirtualClock clock;
    std::unique_ptr<World> world;
    RoomData room;

    explicit TileWorld(int columns, int rows, std::vector<std::uint32_t> cells, double layer_x = 0) {
        reg.finalize();
        world = std::make_unique<World>(reg, sprites, Backends{&log, audio.get(), &clock});
        room.name = "ro_tiles";
        room.width = columns * 32;
        room.height = rows * 32;
        room.tilesets = {TilesetData{"sp_tiles", 1, 4, 32, 32}, TilesetData{"sp_big", 5, 1, 96, 64}};
        room.layers.push_back(LayerData{"chao", LayerType::tiles, 10, true, layer_x, 0, c_black, "", {}});
        room.tiles.push_back(TileGridData{0, 0, 0, columns, rows, std::move(cells)});
        sprites.declare("sp_tiles", 4, 32, 32, 16, 16);  // the origin plays no part in a tile's place
        sprites.declare("sp_big", 1, 96, 64, 0, 0);
        test_support::give_every_sprite_a_texture(sprites);
        world->set_room_source([this](const std::string&) { return room; });
        world->start("ro_tiles");
    }
    std::vector<test_support::Drawn> frame_at(double view_x, double view_y) {
        world->view().x = view_x;
        world->view().y = view_y;
        world->step_frame();
        return log.draws;
    }
};

TEST(TileLayers, DrawsEveryTileInViewAndNoOther) {
    const int columns = 80, rows = 40;
    struct Case {
        double view_x, view_y, layer_x;
    };
    // The corner, a place between cells, the far corner, a view partly outside the room, a shifted layer.
    const Case cases[] = {{0, 0, 0}, {100, 50, 0}, {1536, 704, 0}, {-300, -200, 0}, {2400, 900, 0}, {700, 10, 117.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "view " << c.view_x << ", " << c.view_y << ", layer at " << c.layer_x);
        TileWorld tw(columns, rows, std::vector<std::uint32_t>(columns * rows, 1), c.layer_x);
        std::set<std::pair<double, double>> drawn;
        for (const auto& d : tw.frame_at(c.view_x, c.view_y)) {
            ASSERT_EQ(d.what, test_support::Drawn::What::frame);
            EXPECT_TRUE(drawn.insert({d.x, d.y}).second) << "drawn twice at " << d.x << ", " << d.y;
        }
        std::set<std::pair<double, double>> in_view;
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < columns; ++col) {
                const double x = c.layer_x + col * 32 - c.view_x, y = row * 32 - c.view_y;
                if (x + 32 > 0 && x < 1024 && y + 32 > 0 && y < 576) in_view.insert({x, y});
            }
        EXPECT_EQ(drawn, in_view);
    }
}

TEST(TileLayers, DrawsFramesFlipsLargeTilesAndHiddenLayers) {
    // Row 0: tile 2, tile 2 flipped left to right, tile 3 upside down, none; row 1: the 96 x 64 tile, then tile 4.
    TileWorld tw(4, 2, {2, 2 | tile_flip_x, 3 | tile_flip_y, 0, 5, 4, 0, 0});
    const TextureId tiles = test_support::logged_texture(tw.sprites.find("sp_tiles"));
    const TextureId big = test_support::logged_texture(tw.sprites.find("sp_big"));
    using Row = std::tuple<TextureId, int, double, double, double, double>;  // texture, frame, x, y, scales
    std::vector<Row> got;
    for (const auto& d : tw.frame_at(0, 0)) got.emplace_back(d.texture, d.frame, d.x, d.y, d.xscale, d.yscale);
    const std::vector<Row> want = {
        {tiles, 1, 0, 0, 1, 1}, {tiles, 1, 64, 0, -1, 1}, {tiles, 2, 64, 32, 1, -1},
        // A tile taller than its cell stands on the cell's bottom and reaches up and right.
        {big, 0, 0, 0, 1, 1},   {tiles, 3, 32, 32, 1, 1},
    };
    EXPECT_EQ(got, want);

    // The large tile still shows while its cell is out of view to the left, as long as the picture reaches in.
    bool big_seen = false;
    for (const auto& d : tw.frame_at(60, 0)) big_seen = big_seen || d.texture == big;
    EXPECT_TRUE(big_seen);

    // A sprite showing fewer frames (the placeholder) has no picture for the later tiles.
    tw.sprites.info(tw.sprites.find("sp_tiles")).frames = 2;
    int tiles_drawn = 0;
    for (const auto& d : tw.frame_at(0, 0)) tiles_drawn += d.texture == tiles;
    EXPECT_EQ(tiles_drawn, 2);

    tw.world->layer("chao")->visible = false;
    EXPECT_TRUE(tw.frame_at(0, 0).empty()) << "a hidden layer draws no tile";
}

}  // namespace
