// The rooms' tile layers: made from the map when a room is entered, drawn each frame, only the tiles in view.
#include <algorithm>
#include <cmath>

#include "platform/runtime/world.hpp"

namespace platform {
namespace {
// Cell numbers, bounded so that a view far outside the room (or not a number) converts safely.
int bounded(double c) { return std::isnan(c) ? 0 : static_cast<int>(std::clamp(c, -1.0, 4194304.0)); }
// The cell a distance falls in.
int cell_of(double distance, int cell) { return bounded(std::floor(distance / cell)); }
// The last cell that begins before a distance.
int last_cell_before(double distance, int cell) { return bounded(std::ceil(distance / cell) - 1); }
}  // namespace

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

void World::draw_tiles(const Layer& layer) {
    Renderer& r = renderer();
    for (const TileGrid& g : layer.tiles) {
        if (g.cells.empty()) continue;
        // Where the grid's corner lands on the screen.
        const double left = layer.x + g.x - view_.x, top = layer.y + g.y - view_.y;
        const int c0 = std::max(0, cell_of(-left - g.reach_width, g.cell_width) + 1);
        const int c1 = std::min(g.columns - 1, last_cell_before(view_.w - left, g.cell_width));
        const int r0 = std::max(0, cell_of(-top, g.cell_height));
        // A row shows while its tiles' tops, reach_height above its bottom, are above the view's bottom.
        const int r1 = std::min(g.rows - 1, last_cell_before(view_.h - top + g.reach_height, g.cell_height) - 1);
        for (int row = r0; row <= r1; ++row) {
            const Tile* line = &g.cells[static_cast<size_t>(row) * static_cast<size_t>(g.columns)];
            const double bottom = top + (row + 1.0) * g.cell_height;
            for (int col = c0; col <= c1; ++col) {
                const Tile& t = line[col];
                if (!sprites_.valid(t.sprite)) continue;
                const SpriteInfo& s = sprites_.info(t.sprite);
                // A picture that shows fewer frames (released to the placeholder) has no such tile.
                if (s.texture == no_texture || t.frame >= s.frames) continue;
                const double x = left + col * g.cell_width + (t.flip_x ? s.width : 0);
                const double y = bottom - s.height + (t.flip_y ? s.height : 0);
                r.draw_texture_frame(s.texture, t.frame, s.width, s.height, 0, 0, x, y, t.flip_x ? -1 : 1,
                                     t.flip_y ? -1 : 1, 0, c_white, 1);
            }
        }
    }
}

}  // namespace platform
