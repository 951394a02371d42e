#pragma once
// The pixels of a surface drawn into once and then drawn many times: its colours divided back by their cover, and
// its parts sorted by what drawing them takes, so that solid parts are copied, see-through ones blended and empty
// ones left out.
#include <cstdint>
#include <vector>

namespace platform::sdl {

// RGBA pixels blended over a clear surface hold their colours multiplied by their alpha: divides them back.
void unmultiply(std::vector<std::uint8_t>& rgba);

struct PixelBand {
    int x = 0, y = 0, w = 0, h = 0;
    bool solid = false;  // every pixel opaque; otherwise some are see-through
};

// The picture is sorted in square cells this wide.
constexpr int band_cell = 32;

// The parts of a w x h RGBA picture that hold anything: runs of cells side by side that are all opaque, or that
// hold some see-through pixel, a run the rows below it continue merged into it, top to bottom.
std::vector<PixelBand> pixel_bands(const std::vector<std::uint8_t>& rgba, int w, int h);

}  // namespace platform::sdl
