// A settled surface's pixels: colours divided back by their cover, and the picture sorted into solid, see-through
// and empty parts.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/sdl/settled_pixels.hpp"

namespace {

using platform::sdl::band_cell;
using platform::sdl::PixelBand;
using platform::sdl::pixel_bands;

TEST(SettledPixels, ColoursAreDividedBackByTheirCover) {
    std::vector<std::uint8_t> rgba = {100, 50, 0, 128, 10, 20, 30, 255, 0, 0, 0, 0, 200, 200, 200, 200, 1, 1, 1, 1};
    platform::sdl::unmultiply(rgba);
    const std::vector<std::uint8_t> want = {199, 100, 0, 128, 10, 20, 30, 255, 0, 0, 0, 0, 255, 255, 255, 200,
                                            255, 255, 255, 1};
    EXPECT_EQ(rgba, want);
}

TEST(SettledPixels, APictureIsSortedIntoSolidSoftAndEmptyRuns) {
    // Three cells across and three down, the last row of cells and the last column cut short.
    const int w = 2 * band_cell + 5, h = 2 * band_cell + 7;
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w * h * 4), 0);
    auto alpha = [&](int x, int y, std::uint8_t a) { rgba[static_cast<size_t>((y * w + x) * 4 + 3)] = a; };
    // Row 0: solid, solid, one soft pixel. Row 1: solid, solid, empty. Row 2: empty, a solid pixel among clear, empty.
    for (int y = 0; y < 2 * band_cell; ++y)
        for (int x = 0; x < 2 * band_cell; ++x) alpha(x, y, 255);
    alpha(w - 1, 3, 40);
    alpha(band_cell + 3, h - 1, 255);
    using Row = std::tuple<int, int, int, int, bool>;
    std::vector<Row> got;
    for (const PixelBand& b : pixel_bands(rgba, w, h)) got.emplace_back(b.x, b.y, b.w, b.h, b.solid);
    const std::vector<Row> want = {
        {0, 0, 2 * band_cell, 2 * band_cell, true},  // the solid run of row 0, grown down by row 1's
        {2 * band_cell, 0, 5, band_cell, false},
        {band_cell, 2 * band_cell, band_cell, 7, false},
    };
    EXPECT_EQ(got, want);
    // Nothing at all: nothing to draw; a buffer too short for its size is refused.
    EXPECT_TRUE(pixel_bands(std::vector<std::uint8_t>(64 * 4, 0), 8, 8).empty());
    EXPECT_TRUE(pixel_bands(std::vector<std::uint8_t>(10, 255), 8, 8).empty());
}

}  // namespace
