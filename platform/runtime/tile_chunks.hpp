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

    TileChunks() = default;
    TileChunks(const TileChunks&) = delete;
    TileChunks& operator=(const TileChunks&) = delete;

    // Lets go of the pictures of the room before; each of the room's `layer_count` layers is laid out in pieces
    // when first drawn.
    void start_room(std::size_t layer_count, Renderer& r);
    // Draws the pieces of layer `index` that the view shows, drawing first those not drawn yet.
    void draw(std::size_t index, const Layer& layer, const View& view, const SpriteRegistry& sprites, Renderer& r,
              std::uint64_t frame);
    void release(Renderer& r);

    // Bytes of the pictures held now, and the most held since the pieces were laid out.
    std::size_t bytes() const { return bytes_; }
    std::size_t peak_bytes() const { return peak_bytes_; }
    // Pieces with a picture now.
    int pictures() const;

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

    void lay_out_layer(std::size_t index, const Layer& layer, const SpriteRegistry& sprites, Renderer& r);
    void paint(Piece& piece, const Layer& layer, const SpriteRegistry& sprites, Renderer& r);
    void let_go(Piece& piece, Renderer& r);
    // Lets go of pieces not drawn this frame, least recently seen first, until `more` bytes fit the budget.
    void make_room(std::size_t more, Renderer& r, std::uint64_t frame);

    std::vector<LayerPieces> layers_;
    std::size_t bytes_ = 0, peak_bytes_ = 0;
    std::uint64_t paint_frame_ = ~std::uint64_t{0};  // the frame painted_this_frame_ counts for
    int painted_this_frame_ = 0;
    std::vector<Piece*> in_view_;  // kept between draws so that a frame allocates nothing
};

}  // namespace platform
