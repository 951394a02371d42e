// Tile layers: read from Tiled maps (tilesets embedded, plain or Base64 data, groups that hold tiles and objects),
// refused when malformed, and drawn into pieces once, the pieces in view drawn each frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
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
        {"a tile of no tileset", good_tilesets, "[1,0,0,7, 0,0,0,0]", "", ".data[3]: tile 7 is in no tileset"},
        {"a rotated tile", good_tilesets, "[1,0,0,536870913, 0,0,0,0]", "", ".data[3]: rotated"},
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

// An infinite 4 x 2 map: a tile layer 64 px left of the room, of chunks anywhere (one of them empty), and a group
// holding a Base64 one.
std::string infinite_map(const std::string& ground_chunks, const std::string& map_head = R"("infinite":true)") {
    return R"({"width":4, "height":2, "tilewidth":32, "tileheight":32, )" + map_head + R"(, "tilesets":[)" +
           good_tilesets + R"(], "layers":[
      {"name":"chao", "type":"tilelayer", "offsetx":-64, "startx":-2, "starty":0, "width":8, "height":3,
       "chunks":)" + ground_chunks + R"(},
      {"name":"sp_parallax_fundo", "type":"group", "layers":[
        {"name":"tiles", "type":"tilelayer", "encoding":"base64",
         "chunks":[{"x":1, "y":0, "width":2, "height":1, "data":")" +
           base64_tiles({5, 6}) + R"("}]}]}]})";
}
const std::string good_chunks = R"([{"x":-2, "y":0, "width":2, "height":2, "data":[1,0, 0,2]},
    {"x":4, "y":2, "width":2, "height":1, "data":[2147483651,0]}, {"x":0, "y":0, "width":2, "height":2,
     "data":[0,0,0,0]}])";

TEST(TileLayers, ReadsInfiniteMapsChunkByChunk) {
    std::string error;
    auto room = parse_tiled_room("ro_chunks", infinite_map(good_chunks), &error);
    ASSERT_TRUE(room) << error;
    EXPECT_EQ(room->width, 128) << "the map's own size is still the room's";
    ASSERT_EQ(room->tiles.size(), 2u);
    // One grid from the first chunk's corner to the last one's, the cells between them empty.
    const TileGridData& ground = room->tiles[0];
    EXPECT_EQ(ground.layer, 0u);
    EXPECT_DOUBLE_EQ(room->layers[0].x, -64);
    EXPECT_DOUBLE_EQ(ground.x, -64);
    EXPECT_DOUBLE_EQ(ground.y, 0);
    EXPECT_EQ(ground.columns, 8);
    EXPECT_EQ(ground.rows, 3);
    std::vector<std::uint32_t> want(24, 0);
    want[0] = 1;
    want[9] = 2;
    want[22] = 3 | tile_flip_x;
    EXPECT_EQ(ground.cells, want);
    const TileGridData& group = room->tiles[1];
    EXPECT_EQ(group.layer, 1u);
    EXPECT_DOUBLE_EQ(group.x, 32);
    EXPECT_EQ(group.columns, 2);
    EXPECT_EQ(group.cells, (std::vector<std::uint32_t>{5, 6}));

    // A layer of no chunks, or only empty ones, has no tiles.
    room = parse_tiled_room("ro_chunks", infinite_map("[]"), &error);
    ASSERT_TRUE(room) << error;
    EXPECT_EQ(room->tiles.size(), 1u);
}

TEST(TileLayers, RefusesMalformedChunks) {
    struct Case {
        const char* what;
        std::string map, reason;
    };
    const Case cases[] = {
        {"too few tiles in a chunk", infinite_map(R"([{"x":0, "y":0, "width":2, "height":2, "data":[1,0,0]}])"),
         "chunks[0].data: holds 3 tiles, the layer 4"},
        {"a chunk's place as text", infinite_map(R"([{"x":"0", "y":0, "width":1, "height":1, "data":[1]}])"),
         "not a whole number"},
        {"a chunk far outside", infinite_map(R"([{"x":0, "y":-900000, "width":1, "height":1, "data":[1]}])"),
         "not a whole number in range"},
        {"a chunk without width", infinite_map(R"([{"x":0, "y":0, "height":1, "data":[1]}])"), "\"width\""},
        {"chunks not a list", infinite_map(R"({"x":0})"), "chunks: not a list"},
        {"chunk not an object", infinite_map("[3]"), "not an object"},
        {"a tile of no tileset", infinite_map(R"([{"x":0, "y":0, "width":1, "height":1, "data":[9]}])"),
         "tile 9 is in no tileset"},
        {"chunks too far apart",
         infinite_map(R"([{"x":-99999, "y":-99999, "width":1, "height":1, "data":[1]},
                          {"x":99999, "y":99999, "width":1, "height":1, "data":[1]}])"),
         "too large"},
        {"chunks in a finite map", infinite_map(good_chunks, R"("infinite":false)"), "belong to an infinite map"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(parse_tiled_room("ro_bad", c.map, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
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

    explicit TileWorld(int columns, int rows, std::vector<std::uint32_t> cells, double layer_x = 0, double grid_x = 0,
                       double grid_y = 0, Renderer* drawn_by = nullptr) {
        set_room(columns, rows, std::move(cells), layer_x, grid_x, grid_y);
        reg.finalize();
        world = std::make_unique<World>(reg, sprites, Backends{drawn_by ? drawn_by : &log, audio.get(), &clock});
        sprites.declare("sp_tiles", 4, 32, 32, 16, 16);  // the origin plays no part in a tile's place
        sprites.declare("sp_big", 1, 96, 64, 0, 0);
        test_support::give_every_sprite_a_texture(sprites);
        world->set_room_source([this](const std::string&) { return room; });
        world->start("ro_tiles");
    }
    // The room entered next.
    void set_room(int columns, int rows, std::vector<std::uint32_t> cells, double layer_x = 0, double grid_x = 0,
                  double grid_y = 0) {
        room = RoomData{};
        room.name = "ro_tiles";
        room.width = columns * 32;
        room.height = rows * 32;
        room.tilesets = {TilesetData{"sp_tiles", 1, 4, 32, 32}, TilesetData{"sp_big", 5, 1, 96, 64}};
        room.layers.push_back(LayerData{"chao", LayerType::tiles, 10, true, layer_x, 0, c_black, "", {}});
        room.tiles.push_back(TileGridData{0, grid_x, grid_y, columns, rows, std::move(cells)});
    }
    // What the screen shows: the tiles of the pieces drawn, where they land.
    std::vector<test_support::Drawn> frame_at(double view_x, double view_y) {
        world->view().x = view_x;
        world->view().y = view_y;
        world->step_frame();
        return log.screen();
    }
    // Tiles drawn into pieces in the last frame.
    int tiles_painted() const {
        return static_cast<int>(std::count_if(log.draws.begin(), log.draws.end(), [](const test_support::Drawn& d) {
            return d.target != no_surface && d.what == test_support::Drawn::What::frame;
        }));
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
            // A piece holds tiles out of view too; the screen shows only those that reach into it.
            if (d.x + 32 <= 0 || d.x >= 1024 || d.y + 32 <= 0 || d.y >= 576) continue;
            EXPECT_TRUE(drawn.insert({d.x, d.y}).second) << "drawn twice at " << d.x << ", " << d.y;
        }
        // Tiles land on whole pixels, a shifted layer's one pixel further left.
        std::set<std::pair<double, double>> in_view;
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < columns; ++col) {
                const double x = c.layer_x + col * 32 - c.view_x, y = row * 32 - c.view_y;
                if (x + 32 > 0 && x < 1024 && y + 32 > 0 && y < 576) in_view.insert({std::floor(x), y});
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

// The map reader lays the grids out off the frame; a room entered with them shows what one laid out at its entry
// does.
TEST(TileLayers, GridsLaidOutWithTheMapShowWhatGridsLaidOutAtEntryShow) {
    const std::vector<std::uint32_t> cells{2, 2 | tile_flip_x, 3 | tile_flip_y, 0, 5, 4, 0, 0};
    TileWorld at_entry(4, 2, cells);
    TileWorld with_map(4, 2, cells);
    with_map.room.layer_grids = lay_out_tile_grids(with_map.room);
    ASSERT_TRUE(with_map.world->goto_room("ro_tiles"));
    with_map.world->step_frame();
    using Row = std::tuple<int, double, double, double, double>;  // frame, x, y, scales
    const auto rows = [](const std::vector<test_support::Drawn>& screen) {
        std::vector<Row> got;
        for (const auto& d : screen) got.emplace_back(d.frame, d.x, d.y, d.xscale, d.yscale);
        return got;
    };
    for (const double view_x : {0.0, 60.0}) {
        const std::vector<Row> shown = rows(with_map.frame_at(view_x, 0));
        EXPECT_FALSE(shown.empty());
        EXPECT_EQ(shown, rows(at_entry.frame_at(view_x, 0))) << view_x;
    }
}

TEST(TileLayers, ARendererThatOnlyAnswersSizesGetsNoPieces) {
    const std::unique_ptr<Renderer> sizes_only = make_null_renderer();
    TileWorld tw(80, 40, std::vector<std::uint32_t>(80 * 40, 1), 0, 0, 0, sizes_only.get());
    for (double x = 0; x < 1600; x += 400) tw.frame_at(x, 0);
    EXPECT_EQ(tw.world->tile_chunks().pictures(), 0);
    EXPECT_EQ(tw.world->tile_chunks().peak_bytes(), 0u);
}

// A layer hidden when its room starts (a wall raised later) is drawn into pieces once shown, as one shown all along.
TEST(TileLayers, ALayerHiddenAtTheRoomsStartShowsItsTilesOnceShown) {
    const int columns = 40, rows = 20;
    std::vector<std::uint32_t> cells(columns * rows, 0);
    for (int col = 0; col < columns; ++col) cells[static_cast<size_t>((rows - 1) * columns + col)] = 1 + col % 4;
    TileWorld shown(columns, rows, cells), hidden(columns, rows, cells);
    hidden.room.layers[0].visible = false;
    hidden.world->goto_room("ro_tiles");
    hidden.world->step_frame();  // the room is entered at the frame's end
    const auto seen = [](const std::vector<test_support::Drawn>& screen) {
        std::vector<std::tuple<int, double, double>> at;
        for (const auto& d : screen) at.emplace_back(d.frame, d.x, d.y);
        return at;
    };
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(hidden.frame_at(0, 100).empty());
    EXPECT_EQ(hidden.world->tile_chunks().pictures(), 0) << "nothing painted while hidden";
    hidden.world->layer("chao")->visible = true;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen(hidden.frame_at(0, 100)), seen(shown.frame_at(0, 100)));
    }
    EXPECT_EQ(hidden.world->tile_chunks().pictures(), shown.world->tile_chunks().pictures());
}


TEST(TileLayers, PaintsEachPieceOnceAndLeavesEmptyPiecesOut) {
    // Tiles only in a block 960 to 1600 px across and 160 to 480 down: three pieces, each sized to its tiles.
    const int columns = 100, rows = 40;
    std::vector<std::uint32_t> cells(columns * rows, 0);
    for (int row = 5; row < 15; ++row)
        for (int col = 30; col < 50; ++col) cells[static_cast<size_t>(row * columns + col)] = 1;
    TileWorld tw(columns, rows, cells);
    auto pieces_at = [&] {
        std::vector<std::pair<double, double>> at;
        for (const auto& d : tw.log.draws)
            if (d.what == test_support::Drawn::What::surface) at.emplace_back(d.x, d.y);
        return at;
    };

    EXPECT_EQ(tw.frame_at(500, 0).size(), 180u) << "the tiles of the two pieces in view";
    EXPECT_EQ(pieces_at(), (std::vector<std::pair<double, double>>{{460, 160}, {524, 160}}));
    EXPECT_EQ(tw.tiles_painted(), 180);
    EXPECT_EQ(tw.world->tile_chunks().bytes(), size_t{64 * 320 * 4 + 512 * 320 * 4});
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(tw.frame_at(500, 0).size(), 180u);
        EXPECT_EQ(tw.tiles_painted(), 0) << "a piece is painted once";
    }
    // The third piece comes into view: only its tiles are painted.
    tw.frame_at(700, 0);
    EXPECT_EQ(tw.tiles_painted(), 2 * 10);
    EXPECT_EQ(tw.world->tile_chunks().pictures(), 3);
    // Nothing in view, nothing drawn; the view far away, nothing painted.
    EXPECT_TRUE(tw.frame_at(3000, 0).empty());
    EXPECT_TRUE(tw.frame_at(0, 600).empty());
    EXPECT_EQ(tw.tiles_painted(), 0);
}

// A first view of six pieces: a frame paints no more than its share, and until every piece in view is painted the
// screen shows the same tiles, once each, drawn one by one.
TEST(TileLayers, PiecesBeyondAFramesShareWaitForTheNextFrames) {
    const int columns = 80, rows = 40;
    TileWorld tw(columns, rows, std::vector<std::uint32_t>(columns * rows, 1));
    auto screen_at = [&](const std::vector<test_support::Drawn>& draws) {
        std::multiset<std::pair<double, double>> at;
        for (const auto& d : draws)
            if (d.x + 32 > 0 && d.x < 1024 && d.y + 32 > 0 && d.y < 576) at.insert({d.x, d.y});
        return at;
    };
    const int share = TileChunks::pieces_painted_per_frame;
    std::multiset<std::pair<double, double>> first;
    for (int frame = 1; frame <= 4; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        const auto shown = screen_at(tw.frame_at(100, 50));
        if (frame == 1) first = shown;
        EXPECT_EQ(shown, first) << "the same tiles whether drawn one by one or from pieces";
        EXPECT_EQ(tw.world->tile_chunks().pictures(), std::min(6, frame * share));
        const bool from_pieces = std::any_of(tw.log.draws.begin(), tw.log.draws.end(), [](const auto& d) {
            return d.target == no_surface && d.what == test_support::Drawn::What::surface;
        });
        EXPECT_EQ(from_pieces, frame * share >= 6);
    }
    const std::set<std::pair<double, double>> once(first.begin(), first.end());
    EXPECT_EQ(first.size(), once.size()) << "no tile drawn twice";
    EXPECT_EQ(first.size(), 33u * 19u);
}

// A grid offset from its layer, on whole pixels or between them: the pieces hold every tile the one-by-one
// drawing shows, large tiles reaching out of their cells too, at the same places.
TEST(TileLayers, PiecesOfAnOffsetGridShowWhatTheTilesShowOneByOne) {
    const int columns = 80, rows = 40;
    std::vector<std::uint32_t> cells(columns * rows, 1);
    for (std::size_t i = 0; i < cells.size(); i += 7) cells[i] = 5;
    const struct {
        double x, y;
    } offsets[] = {{0, 0}, {6, -4}, {-700, 33}, {0.5, -0.25}, {-700.5, 33.75}};
    for (const auto& o : offsets) {
        SCOPED_TRACE(testing::Message() << "grid at " << o.x << ", " << o.y);
        TileWorld tw(columns, rows, cells, 0, o.x, o.y);
        const TextureId big = test_support::logged_texture(tw.sprites.find("sp_big"));
        using Row = std::tuple<TextureId, int, double, double, double, double>;
        // A tile that reaches into two pieces is drawn into both, each keeping its own part.
        auto screen_at = [&](const std::vector<test_support::Drawn>& draws) {
            std::set<Row> at;
            for (const auto& d : draws) {
                const double w = d.texture == big ? 96 : 32, h = d.texture == big ? 64 : 32;
                const double left = d.xscale < 0 ? d.x - w : d.x, top = d.yscale < 0 ? d.y - h : d.y;
                if (left + w > 0 && left < 1024 && top + h > 0 && top < 576)
                    at.insert({d.texture, d.frame, d.x, d.y, d.xscale, d.yscale});
            }
            return at;
        };
        const auto one_by_one = screen_at(tw.frame_at(100, 50));
        ASSERT_FALSE(one_by_one.empty());
        for (int frame = 0; frame < 6; ++frame) tw.frame_at(100, 50);
        const bool from_pieces = std::any_of(tw.log.draws.begin(), tw.log.draws.end(), [](const auto& d) {
            return d.target == no_surface && d.what == test_support::Drawn::What::surface;
        });
        ASSERT_TRUE(from_pieces);
        EXPECT_EQ(screen_at(tw.log.screen()), one_by_one);
    }
}

// A piece painted while one of its tiles' pictures is not in would keep that tile missing for good: until every
// picture of the layer is ready, its tiles are drawn one by one.
TEST(TileLayers, PiecesWaitForTheirTilesPictures) {
    TileWorld tw(4, 2, {1, 5, 0, 0, 0, 0, 0, 0});
    const TextureId big = test_support::logged_texture(tw.sprites.find("sp_big"));
    tw.log.not_ready.insert(big);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(tw.frame_at(0, 0).size(), 2u) << "both tiles, drawn one by one";
        EXPECT_EQ(tw.tiles_painted(), 0);
        EXPECT_EQ(tw.world->tile_chunks().pictures(), 0);
    }
    tw.log.not_ready.clear();
    tw.frame_at(0, 0);
    EXPECT_EQ(tw.tiles_painted(), 2);
    EXPECT_EQ(tw.world->tile_chunks().pictures(), 1);
}

TEST(TileLayers, PiecesHeldStayWithinTheirBudgetAndGoWithTheRoom) {
    // 32000 x 640 px of tiles: about 78 MB of pieces, more than the budget holds.
    const int columns = 1000, rows = 20;
    TileWorld tw(columns, rows, std::vector<std::uint32_t>(columns * rows, 1));
    for (double x = 0; x <= columns * 32 - 1024; x += 256) {
        tw.frame_at(x, 64);
        ASSERT_LE(tw.world->tile_chunks().bytes(), TileChunks::byte_budget) << "at " << x;
    }
    EXPECT_GT(tw.world->tile_chunks().peak_bytes(), TileChunks::byte_budget - (size_t{1} << 21));
    EXPECT_EQ(tw.log.into.size(), static_cast<size_t>(tw.world->tile_chunks().pictures()));
    // The first pieces were let go, the least recently seen first: coming back paints them again.
    tw.frame_at(0, 64);
    EXPECT_GT(tw.tiles_painted(), 0);
    tw.frame_at(columns * 32 - 1024, 64);
    EXPECT_EQ(tw.tiles_painted(), 0) << "the last pieces seen are still held";

    // Another room keeps them as spares for its first second, within the budget, then lets them go; so does the
    // world's end.
    tw.set_room(4, 2, {1, 1, 0, 0, 0, 0, 0, 0});
    tw.world->goto_room("ro_tiles");
    tw.frame_at(0, 0);  // the room changes at the frame's end
    tw.frame_at(0, 0);
    EXPECT_EQ(tw.world->tile_chunks().pictures(), 1);
    EXPECT_GT(tw.world->tile_chunks().spares(), 0);
    EXPECT_LE(tw.world->tile_chunks().bytes(), TileChunks::byte_budget);
    for (int frame = 0; frame < TileChunks::spares_kept_frames + 40; ++frame) tw.frame_at(0, 0);
    EXPECT_EQ(tw.world->tile_chunks().spares(), 0);
    EXPECT_EQ(tw.world->tile_chunks().pictures(), 1);
    EXPECT_EQ(tw.world->tile_chunks().bytes(), size_t{64 * 32 * 4});
    EXPECT_EQ(tw.log.into.size(), 1u);
    tw.world.reset();
    EXPECT_TRUE(tw.log.into.empty());
}

// A piece let go lends its picture to the next piece of its size, in this room or the next: painting it then
// makes no new picture. Each is cleared first: what the next piece shows is only its own tiles.
TEST(TileLayers, PiecesLetGoLendTheirPicturesToTheNextOfTheirSize) {
    const int columns = 80, rows = 40;
    TileWorld tw(columns, rows, std::vector<std::uint32_t>(columns * rows, 1));
    for (int frame = 0; frame < 4; ++frame) tw.frame_at(100, 50);
    const int painted = tw.world->tile_chunks().pictures();
    ASSERT_EQ(painted, 6);
    ASSERT_EQ(tw.log.surfaces_made, painted);
    const auto shown_first = tw.log.screen().size();

    std::vector<std::uint32_t> other(columns * rows, 2);
    tw.set_room(columns, rows, other);
    tw.world->goto_room("ro_tiles");
    for (int frame = 0; frame < 5; ++frame) tw.frame_at(100, 50);
    EXPECT_EQ(tw.world->tile_chunks().pictures(), painted);
    EXPECT_EQ(tw.world->tile_chunks().spares(), 0);
    EXPECT_EQ(tw.log.surfaces_made, painted) << "every piece painted into a spare";
    const auto shown = tw.log.screen();
    EXPECT_EQ(shown.size(), shown_first);
    EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [](const test_support::Drawn& d) { return d.frame == 1; }))
        << "only the new room's tiles (frame 1 of the tileset), none of the last room's";
}

}  // namespace
