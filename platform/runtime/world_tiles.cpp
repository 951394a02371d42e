// The rooms' tile layers laid out as grids from the map's tile numbers (drawn by TileChunks).
#include <algorithm>

#include "platform/runtime/room.hpp"

namespace platform {

// The result has one entry per room layer, empty where no grid names that layer; grids that share
// a layer keep their order from room.tiles.
std::vector<std::vector<TileGrid>> lay_out_tile_grids(const RoomData& room) {
    std::vector<std::vector<TileGrid>> out(room.layers.size());
    for (const TileGridData& data : room.tiles) {
        if (data.layer >= out.size()) continue;
        TileGrid g;
        g.x = data.x;
        g.y = data.y;
        g.columns = data.columns;
        g.rows = data.rows;
        // The reach starts at one cell and grows below to the largest tile placed, so it is never
        // smaller than a cell.
        g.cell_width = g.reach_width = room.tile_width;
        g.cell_height = g.reach_height = room.tile_height;
        g.cells.resize(data.cells.size());
        for (size_t i = 0; i < data.cells.size(); ++i) {
            // Flip flags share the number with the id, so they come off before the range test. Id
            // 0 skips the search and leaves the default Tile.
            const std::uint32_t id = data.cells[i] & ~tile_flag_bits;
            for (size_t t = 0; id != 0 && t < room.tilesets.size(); ++t) {
                const TilesetData& ts = room.tilesets[t];
                // With first_gid 101 and count 50, id 120 becomes tile 19, while 151 is past the
                // end.
                if (id < ts.first_gid || id >= ts.first_gid + static_cast<std::uint32_t>(ts.count)) continue;
                g.cells[i] = Tile{static_cast<int>(t), static_cast<int>(id - ts.first_gid),
                                  (data.cells[i] & tile_flip_x) != 0, (data.cells[i] & tile_flip_y) != 0};
                g.reach_width = std::max(g.reach_width, ts.tile_width);
                g.reach_height = std::max(g.reach_height, ts.tile_height);
                break;
            }
        }
        out[data.layer].push_back(std::move(g));
    }
    return out;
}

}  // namespace platform
