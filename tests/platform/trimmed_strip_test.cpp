// Strips kept without their frames' clear margins draw exactly the pixels the whole strip draws, however a frame
// is placed, mirrored, scaled, turned or flashed white, and hold far fewer pixels.
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gfx/png_check.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/picture_bands.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "platform/sdl/strip_cells.hpp"
#include "platform/sdl/trimmed_png.hpp"
#include "platform/sdl/trimmed_strip.hpp"
#include "tests/support/test_world.hpp"

namespace {

namespace fs = std::filesystem;
using platform::sdl::SurfacePtr;

// Every test strip from test_strip() is cut by these numbers: 4 frames of 40 x 30 make a strip 160
// x 30, and frame i starts at x = 40 * i.
constexpr int frame_w = 40, frame_h = 30, frames = 4;

// SDL_FillRect writes the mapped colour over what is there without blending, so a later rectangle
// replaces an earlier one where they overlap, and an alpha of 0 still leaves the colour bits in
// the pixel. The rectangle is in strip coordinates, not in a frame's own.
void paint(SDL_Surface* s, SDL_Rect r, Uint8 red, Uint8 green, Uint8 blue, Uint8 alpha) {
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, red, green, blue, alpha));
}

// Four frames: a small two-colour shape off centre, one that touches the frame's corners, a clear frame, and a
// half-transparent one.
SurfacePtr test_strip() {
    SurfacePtr s{SDL_CreateRGBSurfaceWithFormat(0, frame_w * frames, frame_h, 32, SDL_PIXELFORMAT_ARGB8888)};
    SDL_FillRect(s.get(), nullptr, 0);
    // This and the next rectangle overlap within frame 0. Together they span x 10 to 19 and y 5 to
    // 17, a box 10 wide and 13 high.
    paint(s.get(), {10, 5, 8, 6}, 220, 40, 30, 255);
    paint(s.get(), {14, 9, 6, 9}, 30, 200, 60, 255);
    paint(s.get(), {frame_w, 0, 3, 3}, 250, 250, 20, 255);
    // Ends on the last column and row of frame 1, x 79 and y 29. With the square at the frame's
    // other corner it stretches the box over the whole frame, so there is no room left for a clear
    // pixel around it.
    paint(s.get(), {2 * frame_w - 2, frame_h - 4, 2, 4}, 20, 30, 240, 255);
    // Starts 20 px into frame 3; frame 2, x 80 to 119, gets no paint at all. The alpha of 120
    // makes any difference in how the two ways blend show up in the drawing tests.
    paint(s.get(), {3 * frame_w + 20, 12, 12, 10}, 200, 100, 250, 120);
    return s;
}

// Works out by hand where each box must lie, so the other tests can take trim_strip's result as
// the measure for the decoder.
TEST(TrimmedStrip, PacksTheFramesShownBoxesAndRefusesWhatItCannotCut) {
    SurfacePtr strip = test_strip();
    const auto trimmed = platform::sdl::trim_strip(*strip, frames);
    ASSERT_TRUE(trimmed);
    const auto& kept = trimmed->layout.frames();
    ASSERT_EQ(kept.size(), 4u);
    // A clear pixel around each box, within its frame.
    EXPECT_EQ(kept[0].dx, 9);
    // Frame 0's paint starts at (10, 5) and is 10 x 13. One clear pixel on each side moves the
    // start to (9, 4) and makes the box 12 x 15.
    EXPECT_EQ(kept[0].dy, 4);
    EXPECT_EQ(kept[0].kept.w, 12);
    EXPECT_EQ(kept[0].kept.h, 15);
    // The clear pixel would fall outside the frame here, in a neighbouring frame or off the strip,
    // so the box stops at the frame's edges: offset 0, 0 and the full 40 x 30.
    EXPECT_EQ(kept[1].dx, 0);
    EXPECT_EQ(kept[1].dy, 0);
    EXPECT_EQ(kept[1].kept.w, frame_w);
    EXPECT_EQ(kept[1].kept.h, frame_h);
    // A frame with nothing painted is still listed, with an empty box, so that frame numbers keep
    // matching their places in the list.
    EXPECT_EQ(kept[2].kept.w, 0);
    EXPECT_LT(trimmed->pixels->w * trimmed->pixels->h, strip->w * strip->h);

    SurfacePtr opaque{SDL_CreateRGBSurfaceWithFormat(0, 80, 20, 32, SDL_PIXELFORMAT_ARGB8888)};
    SDL_FillRect(opaque.get(), nullptr, SDL_MapRGBA(opaque->format, 1, 2, 3, 255));
    EXPECT_FALSE(platform::sdl::trim_strip(*opaque, 2)) << "nothing to save";
    // 160 / 3 leaves a remainder of 1, so the frames would not be of equal width.
    EXPECT_FALSE(platform::sdl::trim_strip(*strip, 3)) << "160 px do not cut into 3 frames";
    EXPECT_FALSE(platform::sdl::trim_strip(*strip, 0));
}

// Saves through a real file and reads it back as raw bytes, which gives the decoder the same input
// as a picture on disk. An existing file of that name is replaced, so the callers' loops can reuse
// one name. A failed save is reported without stopping, since gtest's ASSERT macros cannot be used
// in a function that returns a value.
std::vector<unsigned char> png_bytes(SDL_Surface* s, const fs::path& file) {
    EXPECT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Compares row by row over w * 4 bytes, because the pitch may differ between surfaces and the
// bytes past a row's last pixel mean nothing. The factor 4 holds for 32-bit formats only. Clear
// pixels count too: two that differ just in their colour bits are not the same.
bool same_pixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h || a.format->format != b.format->format) return false;
    for (int y = 0; y < a.h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch, static_cast<const Uint8*>(b.pixels) + y * b.pitch,
                        static_cast<std::size_t>(a.w) * 4) != 0)
            return false;
    return true;
}

// Packed while its file is read, a strip comes out as packing it decoded whole does, in either byte order the
// textures are made in; a file it cannot pack that way is left to the whole decode.
TEST(TrimmedPng, PacksAsTheDecodedStripIsPackedAndLeavesTheRestToTheWholeDecode) {
    test_support::ScopedWorkingDirectory work{"trimmed_png"};
    SurfacePtr strip = test_strip();
    const std::vector<unsigned char> bytes = png_bytes(strip.get(), work.dir / "strip.png");
    for (const Uint32 format : {SDL_PIXELFORMAT_BGRA32, SDL_PIXELFORMAT_RGBA32}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        // trim_strip gets the strip already converted to the wanted format, while the decoder gets
        // the file and is told the format, so both results are in the same byte order and can be
        // compared byte for byte.
        SurfacePtr decoded{SDL_ConvertSurfaceFormat(strip.get(), format, 0)};
        const auto expected = platform::sdl::trim_strip(*decoded, frames);
        const auto packed = platform::sdl::decode_trimmed_png(bytes, frames, format);
        ASSERT_TRUE(expected && packed);
        // Must stop the test on a mismatch, as the loop below indexes both lists by the same i.
        ASSERT_EQ(packed->layout.frames().size(), expected->layout.frames().size());
        for (std::size_t i = 0; i < packed->layout.frames().size(); ++i) {
            const auto& got = packed->layout.frames()[i];
            const auto& want = expected->layout.frames()[i];
            EXPECT_TRUE(got.dx == want.dx && got.dy == want.dy && SDL_RectEquals(&got.kept, &want.kept)) << i;
        }
        EXPECT_TRUE(same_pixels(*packed->pixels, *expected->pixels));
    }

    SurfacePtr opaque{SDL_CreateRGBSurfaceWithFormat(0, 80, 20, 32, SDL_PIXELFORMAT_ARGB8888)};
    SDL_FillRect(opaque.get(), nullptr, SDL_MapRGBA(opaque->format, 1, 2, 3, 255));
    SurfacePtr no_alpha{SDL_ConvertSurfaceFormat(strip.get(), SDL_PIXELFORMAT_RGB24, 0)};
    std::vector<unsigned char> cut = bytes;
    // Keeps the first two thirds, so the file still begins as a good PNG and the trouble appears
    // only once reading is under way.
    cut.resize(cut.size() * 2 / 3);
    std::vector<unsigned char> damaged = bytes;
    // Flipping all bits of one byte in the middle is sure to change it, and leaves the file's
    // length and its beginning as they were.
    damaged[damaged.size() / 2] ^= 0xFF;
    struct Refused {
        const char* name;
        std::vector<unsigned char> bytes;
        int frames;
    };
    const Refused refused[] = {
        {"nothing to save", png_bytes(opaque.get(), work.dir / "opaque.png"), 2},
        {"160 px do not cut into 3 frames", bytes, 3},
        {"no frames", bytes, 0},
        {"no alpha channel", png_bytes(no_alpha.get(), work.dir / "rgb.png"), frames},
        {"cut short", cut, frames},
        {"damaged pixels", damaged, frames},
        {"not a picture", std::vector<unsigned char>(200, 'x'), frames},
    };
    for (const Refused& r : refused) {
        // Capturing starts and ends within each case. The check in between is an EXPECT, so a
        // failure there still reaches the call that ends the capture.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(platform::sdl::decode_trimmed_png(r.bytes, r.frames, SDL_PIXELFORMAT_BGRA32)) << r.name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << r.name << ": the whole decode says what is wrong";
    }
}

// Eight frames `size` square, each a box of its own colour in a clear margin: all alike (packed in one row), or
// every other one short (packed in shelves).
SurfacePtr large_strip(int size, bool short_and_tall) {
    SurfacePtr s{SDL_CreateRGBSurfaceWithFormat(0, 8 * size, size, 32, SDL_PIXELFORMAT_ARGB8888)};
    SDL_FillRect(s.get(), nullptr, 0);
    const int margin = size / 8;
    for (int i = 0; i < 8; ++i) {
        const int h = short_and_tall && i % 2 == 1 ? size / 4 : size - 2 * margin;
        paint(s.get(), {i * size + margin, margin, size - 2 * margin, h}, static_cast<Uint8>(30 * i), 90, 160, 255);
    }
    return s;
}

// A strip packed past a band's worth comes out already cut into the bands it is made in, each holding what the
// whole packing holds there, so that no band's pixels are held twice while the texture is made.
TEST(TrimmedPng, PacksALargeStripStraightIntoItsBands) {
    test_support::ScopedWorkingDirectory work{"trimmed_png_bands"};
    for (const bool short_and_tall : {false, true}) {
        SCOPED_TRACE(short_and_tall ? "packed in shelves, cut in rows" : "packed in a row, cut in columns");
        SurfacePtr strip = large_strip(512, short_and_tall);
        const std::vector<unsigned char> bytes = png_bytes(strip.get(), work.dir / "large.png");
        SurfacePtr decoded{SDL_ConvertSurfaceFormat(strip.get(), SDL_PIXELFORMAT_BGRA32, 0)};
        const auto whole = platform::sdl::trim_strip(*decoded, 8);
        const auto packed = platform::sdl::decode_trimmed_png(bytes, 8, SDL_PIXELFORMAT_BGRA32);
        ASSERT_TRUE(whole && packed);
        // The result comes in one of two forms: a small packing has its surface in pixels, a large
        // one leaves that null and fills bands instead.
        EXPECT_EQ(packed->pixels, nullptr);
        const std::vector<SDL_Rect> areas =
            platform::sdl::band_areas(whole->layout, 8, whole->pixels->w, whole->pixels->h);
        // With a single band the test would prove nothing about cutting, so the strip has to be
        // large enough to need several.
        ASSERT_GT(areas.size(), 1u);
        const std::vector<platform::sdl::BandPixels> expected = platform::sdl::cut_bands(*whole->pixels, areas);
        ASSERT_EQ(packed->bands.size(), expected.size());
        long covered = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(SDL_RectEquals(&packed->bands[i].area, &expected[i].area));
            EXPECT_TRUE(same_pixels(*packed->bands[i].pixels, *expected[i].pixels));
            // Adds up the areas of the bands, to be held against the area of the whole packing: a
            // strip of pixels left out between two bands would make the sum fall short.
            covered += static_cast<long>(areas[i].w) * areas[i].h;
        }
        EXPECT_EQ(covered, static_cast<long>(whole->pixels->w) * whole->pixels->h) << "the bands tile the packing";
    }
}

// Eight frames 512 square, each box clear but for a square at two opposite corners and a clear pixel with colour
// bits between them: a box is cut into the cells that hold anything and put together bit for bit as the
// packed strip held it. Boxes that are full save nothing in cells and stay in their bands.
TEST(StripCells, PutEachBoxTogetherAsThePackedStripHeldIt) {
    test_support::ScopedWorkingDirectory work{"strip_cells"};
    // Each frame's squares lie at (64, 64) and (384, 384) and are 64 px on a side, so its box
    // spans 384 px each way before the clear pixel around it.
    constexpr int size = 512, margin = size / 8, side = size / 8;
    SurfacePtr strip{SDL_CreateRGBSurfaceWithFormat(0, 8 * size, size, 32, SDL_PIXELFORMAT_ARGB8888)};
    SDL_FillRect(strip.get(), nullptr, 0);
    for (int i = 0; i < 8; ++i) {
        paint(strip.get(), {i * size + margin, margin, side, side}, static_cast<Uint8>(30 * i), 90, 160, 255);
        paint(strip.get(), {(i + 1) * size - margin - side, size - margin - side, side, side}, 60, 20, 200, 128);
        // Alpha 0 with colour 7, 8, 9: invisible, yet not zero. A cell holding just this pixel
        // must be kept, or the box would not come back bit for bit.
        paint(strip.get(), {i * size + size / 2, size / 2, 1, 1}, 7, 8, 9, 0);
    }
    struct Case {
        const char* name;
        SurfacePtr strip;
        bool in_cells;
    };
    // Each case owns its strip, so the surface is moved in and `strip` is null from here on. The
    // loop takes the cases by reference, since they cannot be copied.
    Case cases[] = {{"corners of clear boxes", std::move(strip), true}, {"full boxes", large_strip(512, false), false}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<unsigned char> bytes = png_bytes(c.strip.get(), work.dir / "cells.png");
        SurfacePtr decoded{SDL_ConvertSurfaceFormat(c.strip.get(), SDL_PIXELFORMAT_BGRA32, 0)};
        const auto whole = platform::sdl::trim_strip(*decoded, 8);
        auto packed = platform::sdl::decode_trimmed_png(bytes, 8, SDL_PIXELFORMAT_BGRA32);
        ASSERT_TRUE(whole && packed);
        // Counted before cutting, because cut_cells empties the bands when it succeeds and must
        // leave them alone when it gives nothing back.
        const std::size_t bands = packed->bands.size();
        ASSERT_GT(bands, 1u);
        // Measured on the strip packed whole, as the decoder's result holds bands and no single
        // surface.
        const std::size_t packed_bytes = static_cast<std::size_t>(whole->pixels->w) * whole->pixels->h * 4;
        const std::optional<platform::sdl::StripCells> cells = platform::sdl::cut_cells(packed->layout, packed->bands);
        EXPECT_EQ(cells.has_value(), c.in_cells);
        if (!cells) {
            EXPECT_EQ(packed->bands.size(), bands) << "the bands stay as they were";
            continue;
        }
        EXPECT_TRUE(packed->bands.empty()) << "every band let go once cut";
        // The two squares are 8192 of the 386 x 386 = 148996 pixels in a box, about an eighteenth.
        // A bound of an eighth leaves room for cells that are only partly filled.
        EXPECT_LT(cells->bytes(), packed_bytes / 8);
        const std::vector<platform::sdl::StripLayout::Frame>& frames = whole->layout.frames();
        for (std::size_t i = 0; i < frames.size(); ++i) {
            SCOPED_TRACE(i);
            const SDL_Rect& k = frames[i].kept;
            SurfacePtr box{SDL_CreateRGBSurfaceWithFormat(0, k.w, k.h, 32, SDL_PIXELFORMAT_BGRA32)};
            // Clear areas must be written as well: a pixel that put_together skips keeps this
            // filler and fails the comparison.
            SDL_FillRect(box.get(), nullptr, 0xdeadbeef);  // whatever it held before
            platform::sdl::put_together(*cells, i, *box);
            SurfacePtr expected{SDL_CreateRGBSurfaceWithFormat(0, k.w, k.h, 32, SDL_PIXELFORMAT_BGRA32)};
            // Without this the blit would blend, and the clear pixel's colour bits and the
            // half-transparent square would not arrive as stored. Mode NONE copies all four
            // channels unchanged.
            SDL_SetSurfaceBlendMode(whole->pixels.get(), SDL_BLENDMODE_NONE);
            SDL_Rect from = k;
            SDL_BlitSurface(whole->pixels.get(), &from, expected.get(), nullptr);
            EXPECT_TRUE(same_pixels(*box, *expected));
        }
    }
}

// One draw, given to the whole and the trimmed texture alike. A silhouette draw ignores the angle,
// as drawn() has none to pass on.
struct Draw {
    const char* name;
    int frame;
    double origin_x, origin_y, x, y, xscale, yscale, angle, alpha;
    bool silhouette = false;
    bool filtering = false;
};

// The same strip loaded whole (read at once) and trimmed (through the decoder, as bound pictures are).
class TrimmedDrawing : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use the renderer and
    // both textures unchecked.
    void SetUp() override {
        ASSERT_TRUE(system.ok()) << system.error();
        renderer = platform::sdl::make_offscreen_renderer(200, 120);
        ASSERT_NE(renderer, nullptr);
        SurfacePtr strip = test_strip();
        ASSERT_EQ(IMG_SavePNG(strip.get(), file.string().c_str()), 0) << IMG_GetError();
        whole = renderer->load_texture(file.string(), frames);
        trimmed = renderer->load_checked_texture(platform::read_checked_png(file.string(), platform::PictureLimit{}),
                                                 frames);
        // Completes the loading of the checked texture before anything is drawn with it.
        renderer->finish_pending_textures();
        ASSERT_NE(whole, platform::no_texture);
        ASSERT_NE(trimmed, platform::no_texture);
    }

    // Draws one picture on a fresh backdrop and returns the bytes of the resulting screen, read
    // back from a screenshot. cut_w is the frame width the texture is asked for, which need not be
    // the one it was loaded with. Filtering is set on every call, so one draw's choice does not
    // carry over to the next.
    std::vector<Uint8> drawn(platform::TextureId tex, const Draw& d, int cut_w) {
        renderer->set_texture_filtering(d.filtering);
        renderer->begin_frame(platform::make_color_rgb(10, 20, 30));
        if (d.silhouette)
            renderer->draw_texture_silhouette(tex, d.frame, cut_w, frame_h, d.origin_x, d.origin_y, d.x, d.y,
                                              d.xscale, d.yscale, platform::c_white, d.alpha);
        else
            renderer->draw_texture_frame(tex, d.frame, cut_w, frame_h, d.origin_x, d.origin_y, d.x, d.y, d.xscale,
                                         d.yscale, d.angle, platform::make_color_rgb(255, 200, 160), d.alpha);
        renderer->end_frame();
        const fs::path shot = work.dir / "shot.png";
        EXPECT_TRUE(renderer->save_screenshot(shot.string()));
        SurfacePtr loaded{IMG_Load(shot.string().c_str())};
        // Empty means the screenshot could not be read. Two such results would compare equal, so a
        // caller should check that one of them holds something.
        if (!loaded) return {};
        SurfacePtr rgba{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)};
        const auto* p = static_cast<const Uint8*>(rgba->pixels);
        return {p, p + static_cast<std::ptrdiff_t>(rgba->pitch) * rgba->h};
    }

    // The order of these members matters. They are destroyed in reverse, so the renderer goes
    // before the SDL system it runs on, and `file` is built from `work`, which must exist first.
    platform::sdl::SdlSystem system{platform::sdl::SdlSystem::Mode::headless};
    test_support::ScopedWorkingDirectory work{"trimmed_strip"};
    fs::path file = work.dir / "strip_strip4.png";
    std::unique_ptr<platform::sdl::SdlRenderer> renderer;
    platform::TextureId whole = platform::no_texture, trimmed = platform::no_texture;
};

TEST_F(TrimmedDrawing, EveryFrameDrawsAsTheWholeStripDraws) {
    // The trimmed box must land where it lay in its full frame. Frame 0's box starts 9 px in and
    // is 12 wide: with origin 20 at x = 100 it covers 89 to 101, and mirrored it covers 99 to 111.
    // Positions between pixels check that both round alike, and frame 7 of four, wrapped round, is
    // frame 3.
    const Draw draws[] = {
        {"plain", 0, 0, 0, 30, 20, 1, 1, 0, 1},
        {"origin inside", 0, 20, 15, 100, 60, 1, 1, 0, 1},
        {"between pixels", 0, 20, 15, 100.4, 60.6, 1, 1, 0, 1},
        {"mirrored", 0, 20, 15, 100, 60, -1, 1, 0, 1},
        {"upside down", 1, 20, 15, 100, 60, 1, -1, 0, 1},
        {"edge frame mirrored both ways", 1, 3, 27, 90, 50, -1, -1, 0, 0.5},
        {"clear frame", 2, 0, 0, 30, 20, 1, 1, 0, 1},
        {"half transparent", 3, 20, 15, 100, 60, 1, 1, 0, 0.7},
        {"frame past the end wraps", 7, 20, 15, 100, 60, 1, 1, 0, 1},
        {"doubled", 0, 20, 15, 100, 60, 2, 2, 0, 1},
        {"turned a quarter", 0, 20, 15, 100, 60, 1, 1, 90, 1},
        {"turned and mirrored", 3, 20, 15, 100, 60, -1, 1, 180, 1},
        {"white flash", 0, 20, 15, 100, 60, 1, 1, 0, 1, true},
        {"white flash mirrored", 1, 20, 15, 100, 60, -1, 1, 0, 0.8, true},
        {"doubled, filtered", 0, 20, 15, 100, 60, 2, 2, 0, 1, false, true},
    };
    for (const Draw& d : draws) {
        SCOPED_TRACE(d.name);
        const std::vector<Uint8> expected = drawn(whole, d, frame_w);
        ASSERT_FALSE(expected.empty());
        EXPECT_TRUE(drawn(trimmed, d, frame_w) == expected);
    }
}

// Asks for the strip as a single frame 160 px wide, which boxes cut for 40 px frames cannot serve,
// gaps between the shapes included. At x = 10 it ends at 170, inside the 200 px screen.
TEST_F(TrimmedDrawing, ADrawInOtherFramesGetsTheWholeStripBack) {
    const Draw all_at_once{"the strip as one picture", 0, 0, 0, 10, 40, 1, 1, 0, 1};
    const std::vector<Uint8> expected = drawn(whole, all_at_once, frame_w * frames);
    EXPECT_TRUE(drawn(trimmed, all_at_once, frame_w * frames) == expected);
    // Cut whole again, its frames still draw as before.
    const Draw one_frame{"one frame after", 1, 3, 27, 90, 50, -1, 1, 0, 1};
    EXPECT_TRUE(drawn(trimmed, one_frame, frame_w) == drawn(whole, one_frame, frame_w));
}

}  // namespace
