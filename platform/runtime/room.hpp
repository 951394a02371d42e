#pragma once
// A room as loaded from its map: size, named layers, the instances placed on them and the tiles they draw.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/renderer.hpp"
#include "platform/runtime/instance.hpp"

namespace platform {

struct PlacedInstance {
    std::string kind;  // kind name, checked against the registry
    double x = 0, y = 0;
    double width = 0, height = 0;  // when set, the instance is scaled to this size
    std::vector<std::pair<std::string, FieldValue>> values;           // before creation
    std::vector<std::pair<std::string, FieldValue>> creation_values;  // after creation
};

enum class LayerType { instances, background, tiles };

struct LayerData {
    std::string name;
    LayerType type = LayerType::instances;
    double depth = 0;
    bool visible = true;
    double x = 0, y = 0;  // offset
    Color color = c_black;       // background colour
    std::string sprite;          // background picture (tiled horizontally), empty for none
    std::vector<PlacedInstance> instances;
};

// A tileset of the map: its tiles are the frames of one sprite, numbered first_gid onwards.
struct TilesetData {
    std::string sprite;
    std::uint32_t first_gid = 1;
    int count = 0;
    int tile_width = 32, tile_height = 32;
};

// Tiled marks a flipped tile in the high bits of its number.
constexpr std::uint32_t tile_flip_x = 0x80000000u;
constexpr std::uint32_t tile_flip_y = 0x40000000u;
constexpr std::uint32_t tile_flag_bits = 0xF0000000u;

// The tiles of one Tiled tile layer, row by row (0 where there is none), drawn with the room layer `layer`: the
// tile layer itself, or the group that holds it.
struct TileGridData {
    size_t layer = 0;
    double x = 0, y = 0;  // offset from the room layer's own
    int columns = 0, rows = 0;
    std::vector<std::uint32_t> cells;
};

// One tile of a grid: a frame of one of the room's tilesets (its index in RoomData::tilesets), none where
// the cell holds no tile.
struct Tile {
    static constexpr int none = -1;
    int tileset = none;
    int frame = 0;
    bool flip_x = false, flip_y = false;
};

// A grid of tiles on the room's tile size. A tile larger than a cell stands on the cell's bottom-left corner
// and reaches up and right, as Tiled draws it.
struct TileGrid {
    double x = 0, y = 0;  // offset from its layer's
    int columns = 0, rows = 0;
    int cell_width = 32, cell_height = 32;
    int reach_width = 32, reach_height = 32;  // of its largest tile
    std::vector<Tile> cells;
};

struct RoomData {
    std::string name;
    int width = 1024, height = 576;
    int tile_width = 32, tile_height = 32;
    Color background = c_black;
    std::vector<LayerData> layers;
    std::vector<TilesetData> tilesets;
    std::vector<TileGridData> tiles;
    // The tiles laid out as grids, a list per layer: made where the map is read, off the frame that enters the
    // room (tens of thousands of cells). Empty when the maker of the room left that to the room's entry.
    std::vector<std::vector<TileGrid>> layer_grids;
};

// Each layer's tile grids, their cells resolved to tileset frames.
std::vector<std::vector<TileGrid>> lay_out_tile_grids(const RoomData& room);

// Parses a Tiled JSON map. Returns nothing (and writes why into error) when the map is malformed.
std::optional<RoomData> parse_tiled_room(const std::string& name, const std::string& json_text,
                                         std::string* error);

}  // namespace platform
