// The picture book's sheets: pictures tiled in order, shrunk by averaging, unreadable ones left out, and every
// picture listed in one area only.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "tests/support/picture_book.hpp"
#include "tests/support/test_world.hpp"

namespace {

namespace fs = std::filesystem;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Alpha is left out, so comparisons in these tests see colour only.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// A picture of `w` x `h` whose left half is `left` and right half `right`.
void write_halves(const fs::path& file, int w, int h, Rgb left, Rgb right) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    // A fatal assertion leaves only this helper; the calling test carries on.
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // An odd width gives the extra column to the right half: at w = 3 only column 0 is
            // left.
            const Rgb c = x < w / 2 ? left : right;
            auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = static_cast<std::uint8_t>(c.r), p[1] = static_cast<std::uint8_t>(c.g);
            p[2] = static_cast<std::uint8_t>(c.b), p[3] = 255;
        }
    ASSERT_EQ(IMG_SavePNG(s.get(), file.c_str()), 0);
}

// Brings the file to the fixed byte order that at() indexes, and gives null when it can't be
// loaded.
Surface read(const fs::path& file) {
    Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) return loaded;
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
}

Rgb at(const SDL_Surface& s, int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch + x * 4;
    return {p[0], p[1], p[2]};
}

TEST(PictureBook, ASheetTilesItsPicturesInOrderAndShrinksThemByAveraging) {
    const test_support::ScopedWorkingDirectory wd("picture_book_sheet");
    const fs::path dir = wd.dir;
    fs::create_directories(dir);
    write_halves(dir / "a.png", 40, 20, {255, 0, 0}, {0, 0, 255});
    write_halves(dir / "b.png", 40, 20, {0, 255, 0}, {0, 255, 0});
    write_halves(dir / "c.png", 40, 20, {255, 255, 255}, {0, 0, 0});
    // Exists but can't be decoded, which is a different case from missing.png, a name that is
    // never created.
    std::ofstream(dir / "broken.png") << "not a picture";
    const fs::path sheet = dir / "book" / "sheet.png";
    // The two unreadable names stand between a and b, so b lands in the second cell only if they
    // are skipped.
    ASSERT_TRUE(test_support::write_contact_sheet(
        sheet, {dir / "a.png", dir / "missing.png", dir / "broken.png", dir / "b.png", dir / "c.png"}, 4, 2));
    const Surface s = read(sheet);
    ASSERT_NE(s, nullptr);
    // Cells of 4 x 2 with an 8 px border: two across, two rows.
    EXPECT_EQ(s->w, 8 + 2 * (4 + 8));
    EXPECT_EQ(s->h, 8 + 2 * (2 + 8));
    // Top left corner of the second column and row, 20 and 18: border, one cell, one gap.
    const int col2 = 8 + 4 + 8, row2 = 8 + 2 + 8;
    EXPECT_EQ(at(*s, 8, 8), (Rgb{255, 0, 0}));
    // The last pixel of the first cell. It averages source columns 30 to 39 and rows 10 to 19, all
    // in the blue half.
    EXPECT_EQ(at(*s, 11, 9), (Rgb{0, 0, 255}));
    EXPECT_EQ(at(*s, col2, 8), (Rgb{0, 255, 0})) << "the unreadable pictures take no cell";
    EXPECT_EQ(at(*s, 8, row2), (Rgb{255, 255, 255}));
    EXPECT_EQ(at(*s, 0, 0), (Rgb{40, 40, 40}));
    // Three pictures in two columns leave the fourth place without one, so the background fill
    // shows.
    EXPECT_EQ(at(*s, col2, row2), (Rgb{40, 40, 40})) << "an empty cell is the border's grey";
    for (const auto& entry : fs::directory_iterator(dir / "book"))
        EXPECT_EQ(entry.path().filename(), "sheet.png") << "no partial file is left";

    // A cell between two colours averages them.
    write_halves(dir / "d.png", 3, 2, {255, 255, 255}, {0, 0, 0});
    ASSERT_TRUE(test_support::write_contact_sheet(dir / "one.png", {dir / "d.png"}, 1, 1));
    const Surface one = read(dir / "one.png");
    ASSERT_NE(one, nullptr);
    // One white column and two black ones over two rows: 2 * 255 / 6 = 85.
    EXPECT_EQ(at(*one, 8, 8), (Rgb{85, 85, 85}));

    // With nothing readable the function returns before it creates any file.
    EXPECT_FALSE(test_support::write_contact_sheet(dir / "none.png", {dir / "missing.png", dir / "broken.png"}, 4, 2));
    EXPECT_FALSE(fs::exists(dir / "none.png"));
}

// Adding a picture tiles one area's sheet, so a second listing elsewhere would go stale.
TEST(PictureBook, EachPictureBelongsToOneArea) {
    std::map<std::string, std::string> area_of;
    for (const test_support::PictureBookArea& area : test_support::picture_book_areas())
        for (const std::string& file : area.files) {
            // A repeated name leaves the first entry in place, so the message can name both areas.
            // A name listed twice within one area fails too.
            const auto [it, fresh] = area_of.emplace(file, area.name);
            EXPECT_TRUE(fresh) << file << " is in " << it->second << " and " << area.name;
        }
}

}  // namespace
