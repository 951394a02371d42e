/*
 * Judges whether text in a rendered PNG can be read, from the contrast of relative luminances.
 * Both picture checks first decode the file to RGBA bytes and then read single pixels. One returns
 * the ratio between two given points; the other splits each text box into ink and ground and
 * compares the declared text colour with the commonest ground. That second check reports through
 * gtest, so it has to run inside a test.
 */
#include "tests/support/text_contrast.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>

namespace test_support {
namespace {

struct Rgb {
    int r, g, b;
};

// How far a pixel may be from the text's colour and still be its ink (glyph cores, not their blended edges).
constexpr int ink_distance = 24;
constexpr int least_ink_pixels = 6;

// The largest difference in one channel, not a sum: (10, 10, 10) and (34, 20, 10) are 24 apart and
// still count as the same ink.
int distance(Rgb a, Rgb b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

// Undoes the sRGB curve for a value from 0 to 255, as luminance is summed over linear light: 128
// gives about 0.22, not 0.5.
double channel(int v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double relative_luminance(int r, int g, int b) {
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

double contrast_ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The picture as 8-bit red, green, blue and alpha; null when it cannot be read.
Surface read_picture(const std::string& png_path) {
    Surface loaded(IMG_Load(png_path.c_str()), SDL_FreeSurface);
    if (!loaded) return loaded;
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
}

Rgb pixel_of(const SDL_Surface& pic, int x, int y) {
    // Rows are stepped by pitch, as SDL may pad them beyond 4 * w bytes. Nothing is checked here,
    // so callers keep x and y inside the picture.
    const auto* p = static_cast<const std::uint8_t*>(pic.pixels) + y * pic.pitch + x * 4;
    return Rgb{p[0], p[1], p[2]};
}

double luminance(Rgb c) { return relative_luminance(c.r, c.g, c.b); }

}  // namespace

double contrast_at(const std::string& png_path, Point a, Point b) {
    const Surface pic = read_picture(png_path);
    // A point outside the picture also gives 0, a value no real pair can have (equal colours give
    // 1).
    if (!pic || a.x < 0 || b.x < 0 || a.y < 0 || b.y < 0 || std::max(a.x, b.x) >= pic->w ||
        std::max(a.y, b.y) >= pic->h)
        return 0;
    return contrast_ratio(luminance(pixel_of(*pic, a.x, a.y)), luminance(pixel_of(*pic, b.x, b.y)));
}

void expect_texts_read(const std::string& png_path, const std::vector<TextBox>& boxes) {
    const Surface pic = read_picture(png_path);
    ASSERT_NE(pic, nullptr) << png_path << ": " << IMG_GetError();
    const auto pixel = [&](int x, int y) { return pixel_of(*pic, x, y); };
    for (const TextBox& box : boxes) {
        const Rgb text{platform::color_red(box.colour), platform::color_green(box.colour),
                       platform::color_blue(box.colour)};
        int ink = 0;
        std::map<int, std::pair<int, Rgb>> grounds;  // colour bucket -> count, sum
        for (int y = std::max(0, box.y); y < std::min(pic->h, box.y + box.h); ++y)
            for (int x = std::max(0, box.x); x < std::min(pic->w, box.x + box.w); ++x) {
                const Rgb c = pixel(x, y);
                if (distance(c, text) <= ink_distance) ++ink;
                if (distance(c, text) <= ink_distance) continue;
                // Four bits per channel, so near shades share a bucket: (200, 100, 50) becomes 12,
                // 6, 3 and the key 3171.
                auto& [count, sum] = grounds[(c.r / 16) << 8 | (c.g / 16) << 4 | (c.b / 16)];
                if (count == 0) sum = {0, 0, 0};
                ++count;
                sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
            }
        EXPECT_GE(ink, least_ink_pixels) << png_path << ": no text \"" << box.text << "\" in its colour at ("
                                         << box.x << ", " << box.y << ")";
        // Blended glyph edges spread over many colours; the ground is the one colour most of the box shows.
        if (grounds.empty()) {
            ADD_FAILURE() << png_path << ": \"" << box.text << "\" stands on its own colour";
            continue;
        }
        const auto commonest = std::max_element(grounds.begin(), grounds.end(), [](const auto& a, const auto& b) {
            return a.second.first < b.second.first;
        });
        const int n = commonest->second.first;
        // The bucket's average, rounded down, stands for the ground. n is at least 1, since a
        // bucket is made only when a pixel goes into it.
        const Rgb g{commonest->second.second.r / n, commonest->second.second.g / n, commonest->second.second.b / n};
        const double ratio = contrast_ratio(luminance(text), luminance(g));
        EXPECT_GE(ratio, box.large ? 3.0 : 4.5)
            << png_path << ": \"" << box.text << "\" in (" << text.r << ", " << text.g << ", " << text.b
            << ") on (" << g.r << ", " << g.g << ", " << g.b << ") reads at " << ratio << ":1";
    }
}

}  // namespace test_support
