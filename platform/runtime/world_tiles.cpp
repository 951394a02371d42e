// The rooms' tile layers, made from the map when a room is entered (drawn by TileChunks).
#include <algorithm>

#include "platform/runtime/world.hpp"

namespace platform {

std::vector<TileGrid> make_tile_grids(const RoomData& room, size_t layer, SpriteRegistry& sprites) {
    std::vector<SpriteId> sheet;
    for (const TilesetData& ts : room.tilesets) sheet.push_back(sprites.get(ts.sprite));
    std::vector<TileGrid> out;
    for (const TileGridData& data : room.tiles) {
        if (data.layer != layer) continue;
        TileGrid g;
        g.x = data.x;
        g.y = data.y;
        g.columns = data.columns;
        g.rows = data.rows;
        g.cell_width = g.reach_width = room.tile_width;
        g.cell_height = g.reach_height = room.tile_height;
        g.cells.resize(data.cells.size());
        for (size_t i = 0; i < data.cells.size(); ++i) {
            const std::uint32_t id = data.cells[i] & ~tile_flag_bits;
            for (size_t t = 0; id != 0 && t < room.tilesets.size(); ++t) {
                const TilesetData& ts = room.tilesets[t];
                if (id < ts.first_gid || id >= ts.first_gid + static_cast<std::uint32_t>(ts.count)) continue;
                g.cells[i] = Tile{sheet[t], static_cast<int>(id - ts.first_gid), (data.cells[i] & tile_flip_x) != 0,
                                  (data.cells[i] & tile_flip_y) != 0};
                g.reach_width = std::max(g.reach_width, ts.tile_width);
                g.reach_height = std::max(g.reach_height, ts.tile_height);
                break;
            }
        }
        out.push_back(std::move(g));
    }
    return out;
}

}  // namespace platform
