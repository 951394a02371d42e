#pragma once
// A large trimmed strip kept as the cells of its frames' boxes that hold anything: a grid of small squares over
// each box, each cut to its pixels that are not all zero. A boss's frames are mostly clear inside their boxes
// (long thin legs around a body), and a software renderer keeps every pixel of a texture. A frame's box is put
// together again, exactly as the packed strip held it, when it is drawn.
#include <SDL.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/sdl/picture_bands.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/sdl/trimmed_strip.hpp"

namespace platform::sdl {

// A packed strip smaller than this is made into textures as it is: putting boxes together costs a little in the
// frames that draw them.
inline constexpr std::size_t cells_from = std::size_t{4} << 20;

struct StripCells {
    struct Cell {
        SDL_Rect at{};     // where it lies in its frame's box
        int sheet = 0;
        SDL_Point from{};  // its corner in the sheet
    };
    std::vector<SurfacePtr> sheets;         // the cells packed, in the bands' format
    std::vector<std::vector<Cell>> frames;  // per frame of the layout
    std::size_t bytes() const;
};

// The strip packed in `bands` (as band_areas cut it) as cells, each band let go once its frames are cut; nothing,
// and the bands as they were, when it is smaller than cells_from or the cells would save less than a third.
std::optional<StripCells> cut_cells(const StripLayout& layout, std::vector<BandPixels>& bands);

// Frame `index`'s box as the packed strip held it, into `box`: as large as the box, in the sheets' format.
void put_together(const StripCells& cells, std::size_t index, SDL_Surface& box);

}  // namespace platform::sdl
