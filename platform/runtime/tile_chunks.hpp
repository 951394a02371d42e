#pragma once
// The rooms' tile layers drawn into pieces once and then drawn piece by piece: a software renderer pays for a few
// large copies a frame instead of hundreds of small ones. A piece is drawn the first time it comes into view, sized
// to the tiles it holds (an empty one has no picture), a few a frame, and let go when the pictures held pass a
// budget, the least recently seen first, and all of them at the room's end. A layer whose pictures are not in yet
// is drawn tile by tile until they are.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gfx/renderer.hpp"
#include "platform/gfx/sprites.hpp"

namespace platform {

struct Layer;
struct View;

class TileChunks {
public:
    static constexpr int piece_size = 512;
    // Pieces in view are never let go, so this bounds only what is kept for the way back; at three times as much
    // the pieces were a fifth of a play room's resident memory.
    static constexpr std::size_t byte_budget = std::size_t{16} << 20;
    // Painting a piece costs a few ms: a room's first frame shows a dozen or more, and a walk brings a row of them
    // into view at once. Pieces beyond these in a frame wait for the next frames, their tiles drawn one by one.
    static constexpr int pieces_painted_per_frame = 2;
    // A piece let go keeps its picture as a spare, for the next piece of its size: most are whole squares, and a
    // new picture of a megabyte is a page fault per 4 kB, freeing one a system call. The last room's pieces are
    // the next one's spares; those not taken in its first second are let go, one a frame.
    static constexpr int spares_kept_frames = 60;

    TileChunks() = default;
    TileChunks(const TileChunks&) = delete;
    TileChunks& operator=(const TileChunks&) = delete;

    // Keeps the pictures of the room before as spares; each of the room's `layer_count` layers is laid out in
    // pieces when first drawn.
    void start_room(std::size_t layer_count);
    // Draws the pieces of layer `index` that the view shows, drawing first those not drawn yet.
    void draw(std::size_t index, const Layer& layer, const View& view, const SpriteRegistry& sprites, Renderer& r,
              std::uint64_t frame);
    void release(Renderer& r);

    // Bytes of the pictures held now, spares included, and the most held since the room started.
    std::size_t bytes() const { return bytes_; }
    std::size_t peak_bytes() const { return peak_bytes_; }
    // Pieces with a picture now, and the spare pictures held besides.
    int pictures() const;
    int spares() const { return static_cast<int>(spares_.size()); }

private:
    struct Piece {
        int left = 0, top = 0, width = 0, height = 0;  // the box of its tiles, in the layer's coordinates
        SurfaceId surface = no_surface;
        std::uint64_t seen = 0;  // frame last drawn
    };
    // What a tile sprite shows: a piece drawn from another picture is drawn again.
    struct Look {
        SpriteId sprite = no_sprite;
        TextureId texture = no_texture;
        int frames = 0, width = 0, height = 0;
        bool operator==(const Look&) const = default;
    };
    struct LayerPieces {
        int x0 = 0, y0 = 0;  // the first piece's corner, in the layer's coordinates
        int columns = 0, rows = 0;
        std::vector<Piece> pieces;
        std::vector<Look> looks;
        bool laid_out = false;
    };

    void lay_out_layer(std::size_t index, const Layer& layer, const SpriteRegistry& sprites);
    struct Spare {
        SurfaceId surface = no_surface;
        int width = 0, height = 0;
    };

    void paint(Piece& piece, const Layer& layer, const SpriteRegistry& sprites, Renderer& r, std::uint64_t frame);
    // Moves the piece's picture to the spares.
    void let_go(Piece& piece);
    void free_spare(std::size_t index, Renderer& r);
    // A picture for a piece of w x h: a spare of that size, else a new one, after letting go of spares and then
    // of pieces not drawn this frame (least recently seen first) until it fits the budget.
    SurfaceId picture_for(int w, int h, Renderer& r, std::uint64_t frame);

    std::vector<LayerPieces> layers_;
    std::vector<Spare> spares_;  // the oldest first
    int frames_drawn_in_room_ = 0;  // up to spares_kept_frames
    std::size_t bytes_ = 0, peak_bytes_ = 0;
    std::uint64_t paint_frame_ = ~std::uint64_t{0};  // the frame painted_this_frame_ counts for
    int painted_this_frame_ = 0;
    std::vector<Piece*> in_view_;  // kept between draws so that a frame allocates nothing
};

}  // namespace platform
