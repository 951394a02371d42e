#include "platform/runtime/tile_chunks.hpp"

#include <algorithm>
#include <cmath>

#include "platform/runtime/frame_costs.hpp"
#include "platform/runtime/world.hpp"

namespace platform {
namespace {

// Cell and piece numbers, bounded so that a view far outside the room (or not a number) converts safely.
int bounded(double c) { return std::isnan(c) ? 0 : static_cast<int>(std::clamp(c, -1.0, 4194304.0)); }
// The cell a distance falls in.
int cell_of(double distance, int cell) { return bounded(std::floor(distance / cell)); }
// The last cell that begins before a distance.
int last_cell_before(double distance, int cell) { return bounded(std::ceil(distance / cell) - 1); }

// A tile's picture, or null where it has none (no tile, or a sprite showing fewer frames, as a released one does).
const SpriteInfo* picture_of(const Tile& t, const Layer& layer, const SpriteRegistry& sprites) {
    const SpriteId sprite = layer.sprite_of(t);
    if (!sprites.valid(sprite)) return nullptr;
    const SpriteInfo& s = sprites.info(sprite);
    return s.texture == no_texture || t.frame >= s.frames ? nullptr : &s;
}

// Calls visit(tile, picture, x, y) for each tile whose picture may cross the window (0, 0)-(w, h), row by row, left
// to right; (left, top) is where the grid's corner lies in the window, (x, y) the tile picture's top-left corner.
template <class Visit>
void visit_tiles_in(const TileGrid& g, const Layer& layer, const SpriteRegistry& sprites, double left, double top,
                    double w, double h, Visit&& visit) {
    if (g.cells.empty()) return;
    const int c0 = std::max(0, cell_of(-left - g.reach_width, g.cell_width) + 1);
    const int c1 = std::min(g.columns - 1, last_cell_before(w - left, g.cell_width));
    const int r0 = std::max(0, cell_of(-top, g.cell_height));
    // A row shows while its tiles' tops, reach_height above its bottom, are above the window's bottom.
    const int r1 = std::min(g.rows - 1, last_cell_before(h - top + g.reach_height, g.cell_height) - 1);
    for (int row = r0; row <= r1; ++row) {
        const Tile* line = &g.cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(g.columns)];
        const double bottom = top + (row + 1.0) * g.cell_height;
        for (int col = c0; col <= c1; ++col)
            if (const SpriteInfo* s = picture_of(line[col], layer, sprites))
                visit(line[col], *s, left + col * g.cell_width, bottom - s->height);
    }
}

// Draws the tiles that cross the box (left, top, w, h) of the layer with the box's corner at (x, y).
void draw_tiles_in(int left, int top, int w, int h, const Layer& layer, const SpriteRegistry& sprites, Renderer& r,
                   double x, double y) {
    for (const TileGrid& g : layer.grids()) {
        visit_tiles_in(g, layer, sprites, g.x - left, g.y - top, w, h,
                       [&](const Tile& t, const SpriteInfo& s, double tx, double ty) {
                           r.draw_texture_frame(s.texture, t.frame, s.width, s.height, 0, 0,
                                                x + tx + (t.flip_x ? s.width : 0), y + ty + (t.flip_y ? s.height : 0),
                                                t.flip_x ? -1 : 1, t.flip_y ? -1 : 1, 0, c_white, 1);
                       });
    }
}

std::size_t bytes_of(int w, int h) { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4; }

// Every tile's box, in the layer's coordinates, whole pixels around it.
struct Box {
    int x1, y1, x2, y2;
};

// Calls add(box) for each tile with a picture of the grid, and look(sprite, picture) for each tile whose sprite
// differs from the one before. Rooms hold tens of thousands of tiles and lay them out as they start: a grid on
// whole pixels needs no rounding per tile.
template <class Look, class Add>
void visit_tile_boxes(const TileGrid& g, const Layer& layer, const SpriteRegistry& sprites, Look&& look, Add&& add) {
    const bool whole = g.x == std::floor(g.x) && g.y == std::floor(g.y) && std::abs(g.x) < 1e9 && std::abs(g.y) < 1e9;
    const int gx = whole ? static_cast<int>(g.x) : 0, gy = whole ? static_cast<int>(g.y) : 0;
    int last = Tile::none;
    for (int row = 0; row < g.rows; ++row) {
        const Tile* line = &g.cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(g.columns)];
        for (int col = 0; col < g.columns; ++col) {
            const Tile& t = line[col];
            const SpriteInfo* s = picture_of(t, layer, sprites);
            if (!s) continue;
            if (t.tileset != last) look(layer.sprite_of(t), *s);
            last = t.tileset;
            if (whole) {
                const int x = gx + col * g.cell_width, y = gy + (row + 1) * g.cell_height - s->height;
                add(Box{x, y, x + s->width, y + s->height});
                continue;
            }
            const double x = g.x + col * g.cell_width, y = g.y + (row + 1.0) * g.cell_height - s->height;
            add(Box{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)),
                    static_cast<int>(std::ceil(x + s->width)), static_cast<int>(std::ceil(y + s->height))});
        }
    }
}

}  // namespace

void TileChunks::start_room(std::size_t layer_count) {
    for (LayerPieces& lp : layers_)
        for (Piece& p : lp.pieces) let_go(p);
    peak_bytes_ = bytes_;
    frames_drawn_in_room_ = 0;
    // Each layer is laid out when it is first drawn: a hidden one (a wall raised later) may never be, and a room's
    // entry frame has enough to do without.
    layers_.assign(layer_count, LayerPieces{});
}

void TileChunks::lay_out_layer(std::size_t index, const Layer& layer, const SpriteRegistry& sprites) {
    LayerPieces& lp = layers_[index];
    for (Piece& p : lp.pieces) let_go(p);
    lp = LayerPieces{};
    lp.laid_out = true;
    std::vector<Box> boxes;
    for (const TileGrid& g : layer.grids())
        visit_tile_boxes(
            g, layer, sprites,
            [&](SpriteId sprite, const SpriteInfo& s) {
                if (std::none_of(lp.looks.begin(), lp.looks.end(), [&](const Look& l) { return l.sprite == sprite; }))
                    lp.looks.push_back({sprite, s.texture, s.frames, s.width, s.height});
            },
            [&](const Box& b) { boxes.push_back(b); });
    if (boxes.empty()) return;
    Box all = boxes.front();
    for (const Box& b : boxes)
        all = {std::min(all.x1, b.x1), std::min(all.y1, b.y1), std::max(all.x2, b.x2), std::max(all.y2, b.y2)};
    // Floor division by the piece's size, on whole numbers.
    auto piece_start = [](int v) { return v >= 0 ? v / piece_size : -((-v + piece_size - 1) / piece_size); };
    lp.x0 = piece_start(all.x1) * piece_size;
    lp.y0 = piece_start(all.y1) * piece_size;
    lp.columns = piece_start(all.x2 - 1 - lp.x0) + 1;
    lp.rows = piece_start(all.y2 - 1 - lp.y0) + 1;
    // Each piece's box: the part of its square its tiles cover.
    std::vector<Box> cover(static_cast<std::size_t>(lp.columns) * static_cast<std::size_t>(lp.rows),
                           Box{0, 0, 0, 0});
    for (const Box& b : boxes) {
        for (int row = piece_start(b.y1 - lp.y0); row <= piece_start(b.y2 - 1 - lp.y0); ++row) {
            for (int col = piece_start(b.x1 - lp.x0); col <= piece_start(b.x2 - 1 - lp.x0); ++col) {
                const int sx = lp.x0 + col * piece_size, sy = lp.y0 + row * piece_size;
                const Box clipped{std::max(b.x1, sx), std::max(b.y1, sy), std::min(b.x2, sx + piece_size),
                                  std::min(b.y2, sy + piece_size)};
                Box& c = cover[static_cast<std::size_t>(row) * static_cast<std::size_t>(lp.columns) +
                               static_cast<std::size_t>(col)];
                c = c.x2 == c.x1 ? clipped
                                 : Box{std::min(c.x1, clipped.x1), std::min(c.y1, clipped.y1),
                                       std::max(c.x2, clipped.x2), std::max(c.y2, clipped.y2)};
            }
        }
    }
    lp.pieces.resize(cover.size());
    for (std::size_t i = 0; i < cover.size(); ++i)
        lp.pieces[i] = Piece{cover[i].x1, cover[i].y1, cover[i].x2 - cover[i].x1, cover[i].y2 - cover[i].y1};
}

void TileChunks::draw(std::size_t index, const Layer& layer, const View& view, const SpriteRegistry& sprites,
                      Renderer& r, std::uint64_t frame) {
    if (index >= layers_.size() || !r.draws_pixels()) return;
    if (frame != paint_frame_) {
        paint_frame_ = frame;
        painted_this_frame_ = 0;
        if (frames_drawn_in_room_ < spares_kept_frames) ++frames_drawn_in_room_;
        else if (!spares_.empty()) free_spare(0, r);
    }
    LayerPieces& lp = layers_[index];
    if (!lp.laid_out) lay_out_layer(index, layer, sprites);
    for (const Look& l : lp.looks) {
        const SpriteInfo& s = sprites.info(l.sprite);
        if (l == Look{l.sprite, s.texture, s.frames, s.width, s.height}) continue;
        lay_out_layer(index, layer, sprites);
        break;
    }
    if (lp.pieces.empty()) return;
    // The view in the layer's coordinates.
    const double vx = view.x - layer.x, vy = view.y - layer.y;
    const int c0 = std::max(0, cell_of(vx - lp.x0, piece_size));
    const int c1 = std::min(lp.columns - 1, last_cell_before(vx + view.w - lp.x0, piece_size));
    const int r0 = std::max(0, cell_of(vy - lp.y0, piece_size));
    const int r1 = std::min(lp.rows - 1, last_cell_before(vy + view.h - lp.y0, piece_size));
    // A piece painted before its tiles' pictures are in would keep the tiles missing.
    const bool may_paint = std::all_of(lp.looks.begin(), lp.looks.end(),
                                       [&](const Look& l) { return r.texture_ready(l.texture); });
    // The pieces in view, painted first while this frame's painting allows.
    std::vector<Piece*>& in_view = in_view_;
    in_view.clear();
    bool all_painted = true;
    for (int row = r0; row <= r1; ++row) {
        for (int col = c0; col <= c1; ++col) {
            Piece& p = lp.pieces[static_cast<std::size_t>(row) * static_cast<std::size_t>(lp.columns) +
                                 static_cast<std::size_t>(col)];
            if (p.width == 0 || p.left >= vx + view.w || p.left + p.width <= vx || p.top >= vy + view.h ||
                p.top + p.height <= vy)
                continue;
            p.seen = frame;
            if (p.surface == no_surface && may_paint && painted_this_frame_ < pieces_painted_per_frame) {
                ++painted_this_frame_;
                paint(p, layer, sprites, r, frame);
            }
            all_painted = all_painted && p.surface != no_surface;
            in_view.push_back(&p);
        }
    }
    // Until every piece in view is painted the layer's tiles in view are drawn one by one, all of them, so that
    // no tile that reaches into two pieces is drawn twice.
    if (!all_painted) {
        const int left = static_cast<int>(std::floor(vx)), top = static_cast<int>(std::floor(vy));
        draw_tiles_in(left, top, static_cast<int>(view.w) + 2, static_cast<int>(view.h) + 2, layer, sprites, r,
                      std::floor(layer.x - view.x) + left, std::floor(layer.y - view.y) + top);
        return;
    }
    // On whole pixels, where the software renderer puts every tile that lies on the screen.
    for (Piece* p : in_view)
        r.draw_surface(p->surface, std::floor(layer.x + p->left - view.x), std::floor(layer.y + p->top - view.y), 1, 1,
                       c_white, 1);
}

void TileChunks::paint(Piece& piece, const Layer& layer, const SpriteRegistry& sprites, Renderer& r,
                       std::uint64_t frame) {
    const CostTimer painting(FrameCost::tile_painting);
    piece.surface = picture_for(piece.width, piece.height, r, frame);
    if (piece.surface == no_surface) return;
    r.set_target(piece.surface);
    r.clear_target(c_black, 0);
    draw_tiles_in(piece.left, piece.top, piece.width, piece.height, layer, sprites, r, 0, 0);
    r.reset_target();
    r.settle_surface(piece.surface);
}

void TileChunks::let_go(Piece& piece) {
    if (piece.surface == no_surface) return;
    spares_.push_back({piece.surface, piece.width, piece.height});
    piece.surface = no_surface;
}

void TileChunks::free_spare(std::size_t index, Renderer& r) {
    const Spare spare = spares_[index];
    spares_.erase(spares_.begin() + static_cast<std::ptrdiff_t>(index));
    r.free_surface(spare.surface);
    bytes_ -= bytes_of(spare.width, spare.height);
}

SurfaceId TileChunks::picture_for(int w, int h, Renderer& r, std::uint64_t frame) {
    const std::size_t more = bytes_of(w, h);
    for (;;) {
        const auto spare = std::find_if(spares_.begin(), spares_.end(),
                                        [&](const Spare& s) { return s.width == w && s.height == h; });
        if (spare != spares_.end()) {
            const SurfaceId surface = spare->surface;
            spares_.erase(spare);
            return surface;
        }
        if (bytes_ + more <= byte_budget) break;
        if (!spares_.empty()) {
            free_spare(0, r);
            continue;
        }
        Piece* oldest = nullptr;
        for (LayerPieces& lp : layers_)
            for (Piece& p : lp.pieces)
                if (p.surface != no_surface && p.seen < frame && (!oldest || p.seen < oldest->seen)) oldest = &p;
        if (!oldest) break;  // everything held is in view
        let_go(*oldest);
    }
    const SurfaceId surface = r.create_surface(w, h);
    if (surface == no_surface) return no_surface;
    bytes_ += more;
    peak_bytes_ = std::max(peak_bytes_, bytes_);
    return surface;
}

void TileChunks::release(Renderer& r) {
    for (LayerPieces& lp : layers_)
        for (Piece& p : lp.pieces) let_go(p);
    layers_.clear();
    while (!spares_.empty()) free_spare(spares_.size() - 1, r);
}

int TileChunks::pictures() const {
    int n = 0;
    for (const LayerPieces& lp : layers_)
        n += static_cast<int>(std::count_if(lp.pieces.begin(), lp.pieces.end(),
                                            [](const Piece& p) { return p.surface != no_surface; }));
    return n;
}

}  // namespace platform
